#pragma once

#include "platform/reports/layout.h"

#include <set>

namespace tavorin {

// Bands are counted as bandsOf gives them.
struct ItemPlace {
    int band;
    int index;

    auto operator<=>(const ItemPlace&) const = default;
};

enum class Alignment { Left, Centre, Right, Top, Middle, Bottom };

// A layout with what the user has chosen in it, and the edits that the designer makes. No edit leaves
// an item that it touched outside its band.
struct Design {
    Layout layout;
    std::set<ItemPlace> chosen;
    int currentBand = 0;
    QPointF spot; // in the current band, where a new item goes

    int bandCount() const;
    Band& band(int number);
    const Band& band(int number) const;
    double widthOf(int band) const;
    LayoutItem& item(ItemPlace place) { return band(place.band).items[place.index]; }
    const LayoutItem& item(ItemPlace place) const { return band(place.band).items[place.index]; }
    std::vector<ItemPlace> places() const;
    bool chosenInOneBand() const;
    QRectF chosenBounds() const;

    void choose(ItemPlace place);
    void chooseBand(int band, QPointF at = {});

    void add(std::vector<LayoutItem> items); // at the spot, as they lie to each other
    void removeChosen();
    void moveChosen(QPointF by); // as far as every one of them can go
    void moveChosenToBand(int band);
    void stretchChosen(const QMarginsF& by); // each edge outwards
    void alignChosen(Alignment alignment);   // to each other; one alone, to its band
    void restackChosen(bool toFront);
    void fitChosen();

    // Items that filled the page, or would no longer fit it, are all stretched or squeezed with it.
    void setPage(const PageSetup& page);
    void setHeight(int band, double height); // never above the foot of an item

    int groupOf(int band) const; // -1 unless it is a group's header or footer
    void addGroup();             // the innermost
    void removeGroup();          // that of the current band
};

// An item that can be seen, and is the right size for its kind.
LayoutItem newItem(LayoutItem::Kind kind, const QString& text = {});

} // namespace tavorin
