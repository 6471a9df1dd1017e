/*
 * Turns what a printing screen has gathered into a Print. A document struct is filled, in part by
 * its `of` where it has one, its `values` become pairs of name and value, and its `print` joins
 * them to a layout, a table and rows. Most go through ofRows, which also adds the related records
 * that the table's fields can find. The last part works from the layout instead:
 * numbersOfTheRegulation lists its comparisons with the pass mark, and sampleDocument fills it
 * with rows from the data folder.
 */
#include "core/screens/documents.h"

#include "core/rules/class_lists.h"
#include "core/rules/procedures.h"
#include "core/rules/student.h"
#include "core/rules/tables/all.h"
#include "core/screens/layout_editor.h"

#include <QRegularExpression>

namespace tavorin {
namespace {

// The most rows in a sample taken by class or from a plain list; samples of the whole school, the
// boards and the class lists are not cut.
constexpr std::size_t sampleSize = 20;

Print withValues(Print print, const NamedValues& values)
{
    for (const auto& [name, value] : values)
        print.with(name, value);
    return print;
}

// Only where the screen gave one: else the run's, or the procedure of the row, stands.
void addGiven(NamedValues& values, const QString& name, const QString& value)
{
    if (!value.isEmpty())
        values.emplace_back(name, value);
}

NamedValues ofContext(const Context& context)
{
    return {{"cu_aux", context.cu_aux}, {"pa_aux", context.pa_aux}, {"doc_aux", context.doc_aux}};
}

// `est`, `mat` and `esp` of each row, where its table has what finds them.
Print relatedOfRows(Run& run, Print print, const Table& table)
{
    if (table.has(estno::num_mat))
        print.withStudent();
    if (table.has(mater::cod_mat))
        print.related("mat", run.open(tables::G_MATER), mater::cod_mat);
    // A specialty belongs to a course, and Certificate::of looks it up by both codes joined, so
    // one of the two fields alone is not enough.
    if (table.has(estno::curso) && table.has(estno::espec))
        print.withSpecialty();
    if (table.has(extensiones::cod_ext))
        print.related("ext", run.open(tables::G_EXTEN), extensiones::cod_ext);
    return print;
}

// ClassSheet does not come this way, because its related records are the same for the whole sheet
// and not found row by row.
Print ofRows(Run& run, const QString& layout, const Table& table, std::vector<Record> rows,
             const NamedValues& values)
{
    return relatedOfRows(run, withValues(Print{run, layout, table, std::move(rows)}, values), table);
}

QString tutorOf(Run& run, const Context& context)
{
    return run.open(tables::G_PROFESOR).first(inClass(context.cu_aux, context.pa_aux))[profesor::nombres];
}

// The first enrolled student of the class by surname and then name, who stands for the class
// wherever a document needs a level, a number or a campus from some student.
Record firstOf(Run& run, const Context& context)
{
    return View{run.open(tables::G_ESTNO),
                inClass(context.cu_aux, context.pa_aux) && enrolled(),
                {estno::apellid, estno::nombres}}
        .current();
}

// The class of the first enrolled student of these courses, by course and parallel.
Context firstClass(Run& run, const QString& courses)
{
    const Record first = View{
        run.open(tables::G_ESTNO),
        enrolled() && startsWith(estno::curso, courses),
        {estno::curso, estno::paral, estno::apellid,
         estno::nombres}}.current();
    // The third member, `doc_aux`, is left empty, as no teacher follows from a student's record.
    return {first[estno::curso], first[estno::paral], {}};
}

// A table that only a screen makes, such as the ages of a class, or that the folder holds empty, such as
// a class file that a teacher has not yet returned, is sampled from the grade records where it holds
// grades, else from the students, with its own fields blank.
Table sampleTable(Run& run, const Schema& schema)
{
    if (run.folder.has(schema)) {
        if (const Table held = run.open(schema); held.recordCount() > 0)
            return held;
    }
    const Table work =
        Table::inMemory(schema.fields(), QString::fromLatin1(schema.name.data(), schema.name.size()));
    // A subject code among the fields is the sign that the table holds grades.
    work.appendFrom(run.open(work.has(mater::cod_mat) ? tables::G_MATES : tables::G_ESTNO));
    return work;
}

// The rows of one class, by enrolment number and then subject. Each condition and sort key is used
// only if the table has its fields, so a table without course and parallel is read whole.
std::vector<Record> rowsOfClass(const Table& table, const Context& context, bool oneSubject)
{
    Condition where;
    if (table.has(estno::curso) && table.has(estno::paral))
        where = inClass(context.cu_aux, context.pa_aux);
    Order order;
    if (table.has(estno::num_mat))
        order.push_back(estno::num_mat);
    if (table.has(mater::cod_mat))
        order.push_back(mater::cod_mat);
    std::vector<Record> rows = View{table, where, order}.records();
    // Keeps the subject of the first row. This must come before the cut below: with 30 students of
    // 10 subjects each, cutting the 300 rows to 20 first would leave the rows of two students, and
    // so two rows of that subject instead of 20.
    if (oneSubject && table.has(mater::cod_mat) && !rows.empty())
        std::erase_if(rows, [subject = rows.front()[mater::cod_mat]](const Record& row) {
            return row[mater::cod_mat] != subject;
        });
    // The minimum keeps resize from padding a short list with blank records.
    rows.resize(std::min(rows.size(), sampleSize));
    return rows;
}

// The enrolled of every class, class by class, as a count of the school takes them.
std::vector<Record> rowsOfSchool(const Table& table)
{
    // Sort fields that the table lacks are passed over, and the order of the others is kept. The
    // specialty stands before the parallel here, so the parallels of one specialty stay together.
    Order order;
    for (const TextField& field : {estno::curso, estno::espec, estno::paral, estno::apellid, estno::nombres})
        if (table.has(field))
            order.push_back(field);
    return View{table, table.has(estno::matri) ? enrolled() : Condition{}, order}.records();
}

} // namespace

// Print receives each value under the quoted name, so renaming a member is harmless but changing
// the text is not: a layout that uses the old name would no longer find its value.
NamedValues ClassSheet::values() const
{
    NamedValues values = ofContext(context);
    values.insert(values.end(), {{"cm_aux", cm_aux},
                                 {"titulo", titulo},
                                 {"num_mat_aux", num_mat_aux},
                                 {"pro_guia", pro_guia},
                                 {"puntos", puntos.decimal()},
                                 {"nom_ext_au1", nom_ext_au1}});
    return values;
}

Print ClassSheet::print(Run& run, const QString& layout, const Table& table, std::vector<Record> rows) const
{
    // Hands over the records `subject` and `first` themselves, where relatedOfRows gives a field
    // by which to look one up for each row. The caller must therefore set `subject` before
    // printing, as sampleDocument does.
    return withValues(Print{run, layout, table, std::move(rows)}, values())
        .related("mat", run.open(tables::G_MATER), subject)
        .related("est", run.open(tables::G_ESTNO), first);
}

Print ClassSheet::print(Run& run, const QString& layout, const View& rows) const
{
    return print(run, layout, rows.table(), rows.records());
}

// Fills in what follows from the class alone. The title, the subject and its code remain for the
// caller.
ClassSheet ClassSheet::of(Run& run, const Context& context)
{
    const Record first = firstOf(run, context);
    return {.context = context,
            .num_mat_aux = first[estno::num_mat],
            .pro_guia = tutorOf(run, context),
            .first = first};
}

NamedValues StudentDocument::values() const
{
    NamedValues values = ofContext(context);
    values.insert(values.end(), {{"titulo", titulo},
                                 {"num_mat_aux", num_mat_aux},
                                 {"pro_guia", pro_guia},
                                 {"esp_aux", esp_aux},
                                 {"des_aux", des_aux},
                                 {"cod_ext_au1", cod_ext_au1},
                                 {"ex_aux", ex_aux},
                                 {"no_aux", no_aux},
                                 {"curso_aux", curso_aux},
                                 {"donde", donde},
                                 {"por_hoja", por_hoja},
                                 {"dec_aux", dec_aux}});
    // These two are left out when blank. The values listed above go in even when empty.
    addGiven(values, "nivel_aux", nivel_aux);
    addGiven(values, "nom_ext_aux", nom_ext_aux);
    values.emplace_back("fec_cal", fec_cal);
    return values;
}

Print StudentDocument::print(Run& run, const QString& layout, const Table& table,
                             std::vector<Record> rows) const
{
    return ofRows(run, layout, table, std::move(rows), values());
}

Print StudentDocument::print(Run& run, const QString& layout, const View& rows) const
{
    return print(run, layout, rows.table(), rows.records());
}

StudentDocument StudentDocument::of(Run& run, const Context& context)
{
    const Record first = firstOf(run, context);
    // `cod_ext_au1` is the campus in the student's record, while `ex_aux` and `no_aux` describe
    // the campus of the run, so the two codes can differ.
    return {.context = context,
            .num_mat_aux = first[estno::num_mat],
            .pro_guia = tutorOf(run, context),
            .nivel_aux = nivel_(run.settings, first).trimmed(),
            .cod_ext_au1 = first[estno::cod_ext],
            .ex_aux = run.campus.cod_ext,
            .no_aux = run.campus.nom_ext};
}

NamedValues Certificate::values() const
{
    NamedValues values{{"num_aux", num_aux},
                       {"ape", ape},
                       {"nom", nom},
                       {"sex", sex},
                       {"par", par},
                       {"esp", esp},
                       {"esp_aux", esp_aux},
                       {"esp_au1", esp_au1},
                       {"des_aux", des_aux},
                       {"esp1", esp1},
                       {"anis", anis},
                       {"anis1", anis1},
                       {"vec_aux", vec_aux},
                       {"fol_aux", fol_aux},
                       {"nom_ext_au1", nom_ext_au1},
                       {"curso_aux", curso_aux},
                       {"curso2_aux", curso2_aux},
                       {"titulo", titulo},
                       {"unos", unos},
                       {"doss", doss},
                       {"tres", tres},
                       {"proy_aux", proy_aux.decimal()},
                       {"ap_re_aux", ap_re_aux},
                       {"ap_re_au1", ap_re_au1},
                       {"p_s_i", p_s_i},
                       {"donde", donde}};
    addGiven(values, "nom_ext_aux", nom_ext_aux);
    return values;
}

Print Certificate::print(Run& run, const QString& layout, const Table& table, std::vector<Record> rows) const
{
    Print print = ofRows(run, layout, table, std::move(rows), values());
    // A table with enrolment numbers already got `est` for each row in ofRows. For others, such as
    // a table of marks without that number, the certificate's own student is used, if one was set.
    if (student && !table.has(estno::num_mat))
        print.related("est", run.open(tables::G_ESTNO), student);
    return print;
}

// The parameter hides the member of the same name. The record passed here is the single row, and
// its table is the table printed.
Print Certificate::print(Run& run, const QString& layout, const Record& student) const
{
    return print(run, layout, student.table(), {student});
}

Certificate Certificate::of(Run& run, const Record& student)
{
    using namespace estno;
    // The key is the two codes joined: course "D2" and specialty "A" look for "D2A".
    // `estno::espec` has to stay qualified, because with the using directive a bare `espec` would
    // also mean the namespace of the specialties.
    const Record specialty =
        run.open(tables::G_ESPEC).first(espec::simbolo == student[curso] + student[estno::espec]);
    // Designated initialisers must follow the order in which the struct declares its members. The
    // campus name is that of the student's campus and not of the run's.
    return {
        .num_aux = student[num_mat],
        .ape = student[apellid],
        .nom = student[nombres],
        .sex = student[sexo],
        .par = student[paral],
        .esp = student[estno::espec],
        .esp_aux = student[curso] + student[estno::espec],
        .esp_au1 = specialty[espec::descrip],
        .des_aux = specialty[espec::descrip],
        .vec_aux = enrolmentOrdinal(student[veces]),
        .fol_aux = student[folio],
        .nom_ext_aux =
            run.open(tables::G_EXTEN).first(extensiones::cod_ext == student[cod_ext])[extensiones::nom_ext],
        .student = student};
}

NamedValues Board::values() const
{
    NamedValues values = ofContext(context);
    values.insert(values.end(),
                  {{"titulo", titulo}, {"pro_guia", pro_guia}, {"trime", trime}, {"esp_aux", esp_aux}});
    addGiven(values, "nivel_aux", nivel_aux);
    // Names count from 1, so the first subject becomes `materia1`. A board with eight subjects
    // sets nothing beyond `materia8`.
    for (qsizetype column = 0; column < subjects.size(); ++column)
        values.emplace_back(QString{"materia%1"}.arg(column + 1), subjects[column]);
    return values;
}

Print Board::print(Run& run, const QString& layout, const View& rows) const
{
    return ofRows(run, layout, rows.table(), rows.records(), values());
}

Board Board::of(Run& run, const Context& context)
{
    return {.context = context,
            .pro_guia = tutorOf(run, context),
            .nivel_aux = nivel_(run.settings, firstOf(run, context)).trimmed()};
}

NamedValues CouncilBoard::values() const
{
    NamedValues values = ofContext(context);
    values.insert(values.end(), {{"trime", trime},
                                 {"esp_aux", esp_aux},
                                 {"pro_guia", pro_guia},
                                 {"titulo", titulo},
                                 {"mat_i", mat_i},
                                 {"menor_a", menor_a},
                                 {"donde2", donde2}});
    return values;
}

Print CouncilBoard::print(Run& run, const QString& layout, const Table& board) const
{
    // Prints the whole table without a condition or an order, so the caller must pass a board that
    // holds just the rows wanted.
    return ofRows(run, layout, board, View{board}.records(), values());
}

NamedValues ClassList::values() const
{
    NamedValues values = ofContext(context);
    // Unlike in the student documents and the boards, `nivel_aux` is passed even when it is blank.
    values.insert(values.end(), {{"nivel_aux", nivel_aux},
                                 {"esp_aux", esp_aux},
                                 {"esp_aux2", esp_aux2},
                                 {"des_aux", des_aux},
                                 {"pro_guia", pro_guia},
                                 {"asignatura", asignatura},
                                 {"profesor", profesor},
                                 {"fec_cal", fec_cal},
                                 {"edad_aux", edad_aux},
                                 {"lnAnio", lnAnio},
                                 {"tal_aux", tal_aux}});
    return values;
}

Print ClassList::print(Run& run, const QString& layout, const Table& table, std::vector<Record> rows) const
{
    return ofRows(run, layout, table, std::move(rows), values());
}

Print ClassList::print(Run& run, const QString& layout, const View& rows) const
{
    return print(run, layout, rows.table(), rows.records());
}

NamedValues GraduationDocument::values() const
{
    NamedValues values;
    // The first member gives `miem01` and, for the title, `miem01v`. Both lists are read with the
    // same index, so `titles` must be at least as long as `members`.
    for (std::size_t member = 0; member < members.size(); ++member) {
        values.emplace_back(QString{"miem0%1"}.arg(member + 1), members[member]);
        values.emplace_back(QString{"miem0%1v"}.arg(member + 1), titles[member]);
    }
    values.insert(values.end(), {{"miembros", miembros},
                                 {"fec_aux", fec_aux},
                                 {"n_g_ho", n_g_ho},
                                 {"n_g_de", n_g_de},
                                 {"n_g_em", n_g_em},
                                 {"n_g_ti", n_g_ti},
                                 {"n_g_tt", n_g_tt},
                                 {"n_g_es", n_g_es}});
    addGiven(values, "ini_aux", ini_aux);
    addGiven(values, "fechita", fechita);
    return values;
}

Print GraduationDocument::print(Run& run, const QString& layout, const Table& table,
                                std::vector<Record> rows) const
{
    return ofRows(run, layout, table, std::move(rows), values());
}

Print GraduationDocument::print(Run& run, const QString& layout, const View& rows) const
{
    return print(run, layout, rows.table(), rows.records());
}

namespace {

// Tells a grade by its shape: a name counts if some table has a numeric field of that name with
// the width and decimals of GradeField. The match is by name alone, whichever table the expression
// meant.
bool isGradeField(const QString& name)
{
    // Collected on the first call and kept, since going through the fields of all the tables for
    // each comparison would be wasteful.
    static const QSet<QString> grades = [] {
        QSet<QString> names;
        for (const Schema& schema : tables::all())
            for (const AnyField& field : schema.fields())
                if (field.type == FieldType::Number && field.decimals == GradeField{""}.decimals
                    && field.width == GradeField{""}.width)
                    names.insert(field.title().toLower());
        return names;
    }();
    // Drops a table prefix and the case, so "est.NOTA" is looked up as "nota".
    return grades.contains(name.section(u'.', -1).toLower());
}

// Finds comparisons between a grade field and the pass mark written as a number, whichever side
// the number is on, and returns them as they stand in the expression. Those with the name first
// come before the others.
QStringList comparisonsWithPassMark(const QString& expression)
{
    static const QString name = R"(([A-Za-z_][\w.]*))";
    static const QString number = R"((\d+(?:\.\d+)?))";
    static const QString compared = R"(\s*(?:<=|>=|<>|!=|==|=|<|>)\s*)";
    // The lookahead refuses a number that runs on into more letters, digits or points, so no part
    // of a longer token is taken for the mark.
    static const QRegularExpression nameFirst{name + compared + number + R"((?![\w.]))"};
    // The lookbehind does the same on the left: in "par7 <= nota" the 7 belongs to a name and is
    // not a number.
    static const QRegularExpression numberFirst{R"((?<![\w.]))" + number + compared + name};
    QStringList found;
    for (const auto& [pattern, nameGroup, numberGroup] :
         {std::tuple{&nameFirst, 1, 2}, std::tuple{&numberFirst, 2, 1}}) {
        for (const QRegularExpressionMatch& match : pattern->globalMatch(expression)) {
            const std::optional<Decimal> value = Decimal::parse(match.captured(numberGroup));
            // The number is parsed and compared by value, and the field is checked last. A
            // comparison of the same number with an age or a count is not reported.
            if (value && *value == passMark.decimal() && isGradeField(match.captured(nameGroup)))
                found << match.captured(0);
        }
    }
    return found;
}

} // namespace

// Searches group expressions, the print conditions of bands, and the text and both conditions of
// each item. Repeated comparisons are all kept, and an empty list means that none was found.
QStringList numbersOfTheRegulation(const Layout& layout)
{
    QStringList found;
    for (const LayoutGroup& group : layout.groups)
        found << comparisonsWithPassMark(group.expression);
    for (const auto& named : bandsOf(layout)) {
        found << comparisonsWithPassMark(named.band->printWhen);
        for (const LayoutItem& item : named.band->items)
            for (const QString* text : {&item.text, &item.printWhen, &item.alertWhen})
                found << comparisonsWithPassMark(*text);
    }
    return found;
}

// Fills a layout with real rows, by way of the same structs that the screens use, so that it can
// be seen without going through a screen.
Print sampleDocument(Run& run, const QString& layout, const PrintedFrom& from)
{
    // A document with its own sampler is left wholly to it, before any table is opened here.
    if (from.sample)
        return from.sample(run, layout);
    const Context context = firstClass(run, from.courses);
    // Both lambdas run only when called, so a certificate, which needs just a student, builds no
    // sampled table. Each call builds the table again.
    const auto rows = [&](bool oneSubject) {
        const Table table = sampleTable(run, from.rows.value_or(tables::G_ESTNO));
        return from.wholeSchool ? rowsOfSchool(table) : rowsOfClass(table, context, oneSubject);
    };
    const auto table = [&] { return sampleTable(run, from.rows.value_or(tables::G_ESTNO)); };
    switch (from.family) {
    case Family::ClassSheet: {
        ClassSheet sheet = ClassSheet::of(run, context);
        std::vector<Record> sample = rows(true);
        // The subject is taken from the rows, which were already narrowed to one, so the heading
        // and the marks agree.
        if (!sample.empty() && table().has(mater::cod_mat)) {
            sheet.cm_aux = sample.front()[mater::cod_mat];
            sheet.subject = run.open(tables::G_MATER).first(mater::cod_mat == sheet.cm_aux);
        }
        // For course "D2" and parallel "A" this reads "D2 paralelo A".
        sheet.titulo = sheet.context.cu_aux + " paralelo " + sheet.context.pa_aux;
        return sheet.print(run, layout, table(), std::move(sample));
    }
    case Family::StudentDocument:
        return StudentDocument::of(run, context).print(run, layout, table(), rows(false));
    case Family::Certificate: {
        const Record student = firstOf(run, context);
        return Certificate::of(run, student).print(run, layout, student);
    }
    case Family::Board:
        // The condition is applied without first asking for the fields, so the table of a board
        // must have course and parallel; a class list needs the enrolment field as well.
        return Board::of(run, context)
            .print(run, layout, View{table(), inClass(context.cu_aux, context.pa_aux)});
    case Family::ClassList: {
        const Record first = firstOf(run, context);
        return ClassList{.context = context,
                         .nivel_aux =
                             nivel_(run.settings, first).trimmed() + " paralelo \"" + context.pa_aux + '"',
                         .pro_guia = tutorOf(run, context),
                         .fec_cal = run.today(),
                         .edad_aux = 16}
            .print(run, layout, View{table(), inClass(context.cu_aux, context.pa_aux) && enrolled()});
    }
    case Family::Graduation: {
        // A table that the folder does not hold yet, such as the roll before it is made, is shown empty.
        const Schema schema = from.rows.value_or(tables::G_ESTNO);
        // Asked before sampleTable is used, which would answer for a missing table with students
        // or grade records.
        if (!run.folder.has(schema))
            return GraduationDocument{}.print(run, layout, Table::inMemory(schema.fields()), {});
        return GraduationDocument{}.print(run, layout, table(), rows(false));
    }
    // These two have no struct filled for them here and go on to the plain listing below; the
    // other families have returned by then.
    case Family::CouncilBoard:
    case Family::List: break;
    }
    // A layout that names no table gets one without fields or records, and so prints with no rows.
    // Otherwise the first 20 records are shown, whatever their class.
    const Table rowsTable = from.rows ? sampleTable(run, *from.rows) : Table::inMemory({});
    std::vector<Record> sample = View{rowsTable}.records();
    sample.resize(std::min(sample.size(), sampleSize));
    return Print{run, layout, rowsTable, std::move(sample)};
}

} // namespace tavorin
