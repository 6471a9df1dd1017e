#pragma once

#include <QJsonObject>
#include <QStringList>

namespace tavorin {

// The first sheet of an .xlsx file, as openpyxl reads it.
class SavedWorkbook {
public:
    struct Cell {
        QString text; // numbers as "7.5", dates as "2015-07-31", formulas as "=A1+B1"
        QString kind; // "text", "number", "date", "logical", "formula", or empty
        QString format;
        QString font;
        int size = 0;
        bool bold = false;
        QString colour; // "FF0000"; empty when automatic
        QString fill;
        bool centred = false;
        QString align; // across: "left", "center", "right", or empty
        bool wrapped = false;
        int rotation = 0;
        QString borders; // some of "LRTB"
    };

    explicit SavedWorkbook(const QString& path);

    Cell cell(const QString& address) const;
    QString operator[](const QString& address) const { return cell(address).text; }
    QStringList row(int number) const;                               // from column A to its last value
    QStringList column(const QString& name, int firstRow = 1) const; // down to the last row
    int lastRow() const;                                             // the last with a value

    QStringList merges() const;   // "B4:C4", sorted
    QStringList pictures() const; // the cells where they stand
    int width(const QString& column) const;
    int height(int row) const;

private:
    QJsonObject sheet_;
};

} // namespace tavorin
