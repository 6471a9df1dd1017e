/*
 * Builds the run's shared state and reads a campus from its record.
 */
#include "core/rules/run.h"

#include "core/rules/tables/reference_lists.h"

namespace tavorin {

Campus Campus::from(const Record& record)
{
    // The values fill Campus by position, so their order must follow its members' declaration.
    return {record[extensiones::cod_ext], record[extensiones::nom_ext],   record[extensiones::provincia],
            record[extensiones::canton],  record[extensiones::parroquia], record[extensiones::caserio]};
}

Run::Run(Ui& ui, const QString& dataFolder)
    : ui{ui}, folder{dataFolder}, configuration{Configuration::load(dataFolder)}
{}

View Run::select(const Schema& schema, Condition where, Order order)
{
    return folder.select(schema, std::move(where), std::move(order));
}

} // namespace tavorin
