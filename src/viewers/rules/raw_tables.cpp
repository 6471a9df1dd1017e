#include "viewers/rules/raw_tables.h"

#include "core/rules/tables/grade_records.h"

namespace tavorin {

QStringList gradeBrowserFields()
{
    QStringList names{"cod_ext", "cod_mat", "nom_mat", "num_mat"};
    for (const int q : {1, 2}) {
        names << QString{"nota%1"}.arg(q);
        for (const int p : {1, 2, 3}) {
            names << QString{"nota%1%2"}.arg(q).arg(p);
            for (int component = 1; component <= 5; ++component)
                names << QString{"nota%1%2%3"}.arg(q).arg(p).arg(component);
        }
        names << QString{"nota%1ex"}.arg(q) << QString{"disc%1"}.arg(q);
        for (const int p : {1, 2, 3}) {
            names << QString{"disc%1%2"}.arg(q).arg(p);
            for (int criterion = 1; criterion <= 3; ++criterion)
                names << QString{"d%1%2%3"}.arg(q).arg(p).arg(criterion);
        }
    }
    for (const int q : {1, 2})
        for (const char* kind : {"ju", "in"}) {
            names << QString{"f%1%2"}.arg(q).arg(kind);
            for (const int p : {1, 2, 3})
                names << QString{"f%1%2%3"}.arg(q).arg(p).arg(kind);
        }
    return names + QStringList{"recupera", "suple",     "suple_n", "remedial", "gracia", "gracia_n",
                               "pro_not",  "pro_not_c", "pro_def", "subg",     "pr_su",  "n_parc",
                               "n_subp",   "n_subp2",   "apellid", "nombres",  "curso",  "espec",
                               "paral",    "cuan",      "reti",    "h_falta"};
}

QStringList initialBrowserFields()
{
    return {"cod_mat", "num_mat", "apellid",  "nombres", "curso",     "paral",    "cod_ext", "reti",
            "nom_mat", "subg",    "n1",       "n11",     "n12",       "n13",      "n1e",     "n2",
            "n21",     "n22",     "n23",      "n2e",     "comp11",    "comp12",   "comp13",  "comp21",
            "comp22",  "comp23",  "iniciada", "proceso", "adquirida", "promocion"};
}

Fields fieldsNamed(const Table& table, const QStringList& names)
{
    Fields fields;
    for (const QString& name : names)
        if (const AnyField* field = table.field(name))
            fields.push_back(*field);
    return fields;
}

void copyPartial(const std::vector<Record>& records, Period from, Period to)
{
    std::vector<std::pair<AnyField, AnyField>> pairs{{mates::partial(from), mates::partial(to)},
                                                     {mates::behaviour(from), mates::behaviour(to)}};
    for (int number = 1; number <= 5; ++number)
        pairs.emplace_back(mates::component(from, number), mates::component(to, number));
    if (records.empty())
        return;
    WriteBatch batch{records.front().table()};
    for (const Record& record : records)
        for (const auto& [source, target] : pairs)
            record.setValue(target, record.value(source));
    batch.commit();
}

QString courseCondition(const QString& curso, const QString& espec)
{
    const QString specialty = espec.trimmed().isEmpty() ? QString{} : ".and.espec='" + espec.trimmed() + "'";
    return "curso='" + curso + "'" + specialty + ".and.matri='S'";
}

QString withParallel(const QString& filter, const QString& paral)
{
    if (paral.trimmed().isEmpty())
        return filter;
    return filter.trimmed() + ".and.paral='" + paral.trimmed() + "'";
}

} // namespace tavorin
