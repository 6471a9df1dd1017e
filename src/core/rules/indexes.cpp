/*
 * Builds, finds, removes and repairs the permanent index files of a data folder, all from one list
 * that gives each file its table and key. For a table that can be held alone, reindex does the
 * full work: pack, renumber the levels of the students, then write the indexes. The writeIndexes
 * functions leave the records as they are, and writeMissingIndexes fills gaps, packing only the
 * initial-level table.
 */
#include "core/rules/indexes.h"

#include "core/rules/tables/all.h"
#include "platform/base/files.h"
#include "platform/tables/index_file.h"

namespace tavorin {
namespace {

struct Index {
    QString fileName;
    Schema table;
    Fields key;
};

const std::vector<Index>& permanentIndexes()
{
    using estno::apellid, estno::curso, estno::nombres, estno::num_mat, estno::paral, estno::sexo;
    using mater::cod_mat, profesor::cod_pro;
    // Entries of one table must stay next to each other: indexedTables compares an entry only with
    // the last table it kept, so a table split over the list would come out twice. Fields of estno
    // and mater also serve in keys of other tables, such as num_mat in G_MATES.
    static const std::vector<Index> indexes{
        {"G_ESTNO.idx", tables::G_ESTNO, {num_mat}},
        {"G_ESTNO1.idx", tables::G_ESTNO, {curso, paral, apellid, nombres}},
        {"G_ESTNO2.idx", tables::G_ESTNO, {curso, paral, sexo, apellid, nombres}},
        {"G_MATER.idx", tables::G_MATER, {cod_mat}},
        {"G_ESPEC.idx", tables::G_ESPEC, {espec::simbolo}},
        {"G_MATES.idx", tables::G_MATES, {cod_mat, num_mat}},
        {"G_MATE1.idx", tables::G_MATES, {num_mat}},
        {"G_PROFESOR.idx", tables::G_PROFESOR, {cod_pro}},
        {"G_PROFE.idx", tables::G_PROFESOR, {profesor::nombres}},
        {"G_PRO_MAT.idx", tables::G_PRO_MAT, {cod_pro, cod_mat, paral}},
        {"G_INSCRIP.idx", tables::G_INSCRIP, {inscrip::num_ins}},
        {"G_INSCRIP1.idx", tables::G_INSCRIP, {apellid, nombres}},
        {"g_inicial.idx", tables::G_INICIAL, {cod_mat, num_mat}},
    };
    return indexes;
}

std::pair<QString, IndexDefinition> fileOf(const DataFolder& folder, const Table& table, const Index& index)
{
    return {folder.path(index.fileName), {index.key, keyExpression(table, index.key)}};
}

// The order of the levels in statistics and exports. The initial level has none.
QString levelOrder(const Record& student)
{
    // indexOf gives -1 for a letter outside the list, so 0 stands for no level. A course that
    // begins with B gives 2.
    const auto level = QStringList{"P", "B", "D"}.indexOf(student[estno::curso].left(1)) + 1;
    return student[estno::matri] == Enrolment::Enrolled && level > 0 ? QString::number(level) : QString{};
}

void renumberLevels(const Table& students)
{
    WriteBatch batch{students};
    // The blank is written as well, so a student who is no longer enrolled loses an earlier
    // number.
    for (const Record student : View{students})
        student.set(estno::ord, levelOrder(student));
    batch.commit();
}

} // namespace

std::vector<Schema> indexedTables(const DataFolder& folder)
{
    std::vector<Schema> schemas;
    for (const Index& index : permanentIndexes())
        if ((schemas.empty() || schemas.back().name != index.table.name) && folder.has(index.table))
            schemas.push_back(index.table);
    return schemas;
}

void writeIndexes(DataFolder& folder, const Schema& schema)
{
    const Table table = folder.open(schema);
    // They take their places together, with one sync of the folder.
    std::vector<std::pair<QString, IndexDefinition>> files;
    for (const Index& index : permanentIndexes())
        if (index.table.name == schema.name)
            files.push_back(fileOf(folder, table, index));
    files::Replacements replacements;
    writeIndexFiles(replacements, table, files);
    replacements.finish();
}

void removeIndexes(const DataFolder& folder, const Schema& schema)
{
    for (const Index& index : permanentIndexes())
        if (index.table.name == schema.name)
            files::remove(folder.path(index.fileName));
}

void writeIndexes(DataFolder& folder)
{
    for (const Schema& schema : indexedTables(folder))
        writeIndexes(folder, schema);
}

// The key must match field by field and in order: curso and paral alone do not find G_ESTNO1.idx.
// An empty string means that no index has this key; a path does not mean that the file exists.
QString indexFileOf(const DataFolder& folder, const Schema& schema, const Fields& key)
{
    const auto sameKey = [&](const Index& index) {
        return index.table.name == schema.name
               && std::ranges::equal(index.key, key, {}, &AnyField::key, &AnyField::key);
    };
    const auto found = std::ranges::find_if(permanentIndexes(), sameKey);
    return found == permanentIndexes().end() ? QString{} : folder.path(found->fileName);
}

void writeMissingIndexes(DataFolder& folder)
{
    for (const Index& index : permanentIndexes()) {
        if (folder.has(index.fileName) || !folder.has(index.table))
            continue;
        // The initial-level records are the only ones that start-up also packs.
        if (index.table.name == tables::G_INICIAL.name && reindex(folder, index.table))
            continue;
        // Reached for G_INICIAL too, when reindex could not have it alone; the missing file is
        // then written without a pack. A table that does not open is passed over, and its index
        // stays missing.
        if (const auto table = folder.tryOpen(index.table)) {
            files::Replacements replacements;
            writeIndexFiles(replacements, *table, {fileOf(folder, *table, index)});
            replacements.finish();
        }
    }
}

bool reindex(DataFolder& folder, const Schema& schema)
{
    const auto table = folder.tryOpen(schema);
    if (!table)
        return false;
    // Held until the function returns, so the renumbering and the index files are covered as well
    // as the pack.
    const Exclusive alone{*table};
    if (!alone)
        return false;

    // The indexes are written last because packing drops records; files written before it would
    // describe the old table.
    table->pack();
    if (schema.name == tables::G_ESTNO.name)
        renumberLevels(*table);
    writeIndexes(folder, schema);
    return true;
}

} // namespace tavorin
