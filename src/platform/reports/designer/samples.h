#pragma once

#include "platform/reports/report.h"

#include <QHash>

namespace tavorin {

// What items come to for the first row of the data, so that the designer shows a page, not formulas.
class Samples {
public:
    struct Sample {
        RichText text;
        QImage picture;
        QString fault;
    };

    explicit Samples(const ReportData& data);

    const Scope& scope() const { return scope_; }
    Sample of(const LayoutItem& item);

private:
    Sample read(const LayoutItem& item) const;

    const ReportData& data_;
    Scope scope_;
    QHash<QString, Sample> known_; // a total reads every row, which is too slow to repeat during a drag
};

} // namespace tavorin
