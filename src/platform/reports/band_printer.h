#pragma once

#include "platform/reports/report.h"
#include "platform/reports/report_position.h"
#include "platform/reports/typesetter.h"
#include "platform/reports/wording.h"

#include <QHash>

namespace tavorin {

// Reads a layout's bands for the rows of a report: how tall each comes out, and what it shows.
class BandPrinter {
public:
    // One printing of a band.
    struct Use {
        const Band* band;
        int row = 0;
        int level = 0;
    };

    // Parses every expression, whether it will be printed or not, and finds the groups.
    BandPrinter(const Layout& layout, const ReportData& data);

    ReportPosition& position() { return *position_; }
    const std::shared_ptr<ReportPosition>& sharedPosition() const { return position_; }
    QString nameOf(const Band& band) const { return bands_.at(&band).name; }

    double height(const Use& use); // 0 when it is not printed
    void print(const Use& use, QPointF origin, Page& page);

    struct ReadyItem {
        ReadyItem(const LayoutItem& item, const Scope& scope);

        const LayoutItem* item;
        Wording wording;
        Expression printWhen;
        Expression alertWhen;
    };

private:
    struct ReadyBand {
        QString name;
        Expression printWhen;
        std::vector<ReadyItem> items;
        bool grows = false;
    };

    void prepare(const QString& name, const Band& band, const Scope& scope);
    void findGroups(const LayoutGroup& group, const Scope& scope);
    bool isPrinted(const Use& use);
    Page marksOf(const ReadyBand& band);
    double grow(Page& marks);
    QImage picture(const QString& path);

    std::shared_ptr<ReportPosition> position_;
    QString folder_;
    std::map<const Band*, ReadyBand> bands_;
    QHash<QString, QImage> pictures_;
    Typesetter typesetter_;
};

// Nothing for a picture that is missing, damaged or outside the folder.
QImage pictureIn(const QString& folder, const QString& path);

} // namespace tavorin
