/*
 * Builds spreadsheet workbooks of student data, with a row for each student and a column for each
 * entry of a Sheet. studentsFor picks and sorts the records; studentWorkbook then asks sheetOf for
 * the layout, writes the header, puts the column headings in row 5 and fills in the students from
 * `firstRow` on. Each column pairs its heading with a Cell, a function that turns a record into a
 * value, so the layouts are tables put together from a few small Cell makers. The group headings
 * are placed by fixed addresses such as "R4", which depend on the order of the columns.
 */
#include "listings/rules/student_sheets.h"

#include "core/rules/institution.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/students.h"
#include "listings/rules/statistics.h"

namespace tavorin {

using namespace estno;

namespace {

using Cell = std::function<Value(const Record&)>;

// The Cell runs once for each student. It may hold references to fields or settings, so a column
// can be used only while those exist.
struct SheetColumn {
    QString heading;
    Cell value;
};

// As the file holds it, padded with blanks to the field's width.
QString padded(const Record& record, const AnyField& field)
{
    // The width comes from the record's own table, looked up by title; the width of the field
    // passed in serves only when the title is not found there. With a width of 6, "ANA" becomes
    // "ANA   ". A longer text stays whole, as leftJustified cuts only when told to.
    const AnyField* stored = record.table().field(field.title());
    return record.value(field).text().leftJustified(stored ? stored->width : field.width);
}

Cell asStored(const AnyField& field)
{
    // The field is captured by copy, so the Cell still works if the argument was a temporary.
    return [field](const Record& row) { return padded(row, field); };
}

Cell trimmed(const TextField& field)
{
    // Here the field is captured by reference, as in the other makers that take a TextField or
    // IntField. The argument must therefore outlive the Sheet, which a local field would not.
    return [&field](const Record& row) { return row[field].trimmed(); };
}

Cell trimmedAtEnd(const TextField& field)
{
    // Adds no trimming of its own: the text is as row[field] reads it, without the padding that
    // asStored puts on.
    return [&field](const Record& row) { return row[field]; };
}

Cell fixed(const QString& text)
{
    return [text](const Record&) { return text; };
}

Cell empty()
{
    // Holds the place of a column that stays blank, so that those after it keep their letters.
    return [](const Record&) { return Value{}; };
}

QDate birthOf(const Record& row)
{
    const QDate birth = row[fec_nac];
    // Any unusable date becomes the null QDate, so that callers have to test only isValid().
    return birth.isValid() && birth.year() > 0 ? birth : QDate{};
}

Cell birthDate()
{
    return [](const Record& row) { return Value{birthOf(row)}; };
}

Cell years(QDate today)
{
    // `today` is fixed when the sheet is built, so one run measures its rows against the same day.
    // Without a usable birth date the cell is blank instead of showing an age reckoned from a null
    // date.
    return [today](const Record& row) {
        return birthOf(row).isValid() ? Value{Diferencia_Anio(birthOf(row), today)} : Value{};
    };
}

Cell months(QDate today)
{
    return [today](const Record& row) {
        return birthOf(row).isValid() ? Value{Diferencia_mes(birthOf(row), today)} : Value{};
    };
}

Cell course(const Settings& settings)
{
    // Only a reference to the settings is kept. That holds in studentWorkbook, where the Sheet
    // ends with the call and the settings outlast it; a Sheet stored for longer would need the
    // settings to live on too.
    return [&settings](const Record& row) { return nivel_c(settings, row[curso]); };
}

Cell byCode(const IntField& field, const QStringList& words)
{
    return [&field, words](const Record& row) {
        // Codes count from 1, positions in the list from 0. With `livesWith`, code 2 reads
        // words[1], "Solo con Mama"; codes 0 and 5 are out of range and give a blank cell.
        const int code = row[field];
        return code >= 1 && code <= words.size() ? Value{words[code - 1]} : Value{};
    };
}

// The three parts of the address, each trimmed, or trimmed at the end, and joined by single blanks.
Cell address(bool atTheEndOnly)
{
    return [atTheEndOnly](const Record& row) {
        QStringList parts;
        // An empty part still gets its blanks: "Sol", "" and "Luna" become "Sol  Luna", with two
        // blanks in the middle.
        for (const TextField* field : {&direcc1, &dir_num, &direcc2})
            parts << (atTheEndOnly ? row[*field] : row[*field].trimmed());
        return parts.join(u' ');
    };
}

// Four columns show the parts of one name, which are worked out once for each row.
class NameParts {
public:
    explicit NameParts(const AnyField& field) : field_{field} {}

    const QString& of(const Record& row, std::size_t part)
    {
        // The sheet is filled row by row, so the four columns of one student ask for the same
        // record in turn, and only the first of them has the name split. The reference returned is
        // good until another row is asked for, and `part` must be 0 to 3.
        if (!(row == row_)) {
            parts_ = nameParts(row, field_);
            row_ = row;
        }
        return parts_[part];
    }

private:
    const AnyField& field_;
    Record row_;
    std::array<QString, 4> parts_;
};

Cell namePart(const std::shared_ptr<NameParts>& name, int part)
{
    // Each Cell shares ownership of the NameParts, which keeps it alive after the function that
    // built the sheet has returned. The lambda returns a copy of the text, so moving on to the
    // next row can't change a value already taken.
    return [name, part](const Record& row) { return name->of(row, static_cast<std::size_t>(part)); };
}

// The surname, or the name, up to its first blank and that blank, or the rest after it.
Cell firstWord(const TextField& field, bool rest)
{
    return [&field, rest](const Record& row) {
        // The padding gives a name shorter than its field a blank to stop at. "PEREZ LOPEZ" yields
        // "PEREZ " and "LOPEZ"; a lone "PEREZ" yields "PEREZ " and an empty rest. Only a text that
        // fills its field without a blank takes the branch below, whole as the first word.
        const QString text = padded(row, field);
        const qsizetype blank = text.indexOf(u' ');
        if (blank < 0)
            return Value{rest ? QString{} : text};
        return Value{rest ? text.mid(blank).trimmed() : text.left(blank + 1)};
    };
}

QString surnames(const Record& row, NameOrder order)
{
    const QString text = row[apellid].trimmed();
    // Both capitalised orders change the letters here. Which part of the name comes first is a
    // separate matter, decided by namesFirst.
    return order == NameOrder::SurnamesCapitalised || order == NameOrder::NamesCapitalised
               ? capitalisedByBlanks(text)
               : text;
}

QString givenNames(const Record& row, NameOrder order)
{
    const QString text = row[nombres].trimmed();
    return order == NameOrder::SurnamesCapitalised || order == NameOrder::NamesCapitalised
               ? capitalisedByBlanks(text)
               : text;
}

bool namesFirst(NameOrder order)
{
    // Any other order puts the surnames first.
    return order == NameOrder::NamesAsStored || order == NameOrder::NamesCapitalised;
}

// The position is the code in `vivecon` less one, as byCode reads it. A word put in the middle
// would change the meaning of the codes after it.
const QStringList livesWith{"Ambos Padres", "Solo con Mama", "Solo con Papa", "Otros"};

// Row 5 holds the column headings, so `firstRow` must be 6 or more; 7 leaves row 6 empty. With
// `census` set, `groups` is not read, because authoritiesHeader writes its own.
struct Sheet {
    std::vector<SheetColumn> columns;
    std::map<QString, QString> groups; // row 4: "A4" and its heading
    int firstRow = 6;
    bool census = false; // the authorities' own header
};

Sheet ministry(const Settings& settings)
{
    // The group addresses follow from the number of columns: 17 for the student fill A to Q, so
    // the father starts at R, and after seven columns for each parent come Y and AF. Adding or
    // removing a column shifts the letters after it, and the addresses must be changed to match.
    return {{{"Ext.", asStored(cod_ext)},
             {"Cedula", asStored(cedula)},
             {"Apellidos", trimmed(apellid)},
             {"Nombres", trimmed(nombres)},
             {"Curso", course(settings)},
             {"Espec", asStored(espec)},
             {"Paral", asStored(paral)},
             {"Sexo", asStored(sexo)},
             {"Fec_Nac", birthDate()},
             {"eMail", asStored(ema_e)},
             {"Dirección C.Principal", asStored(direcc1)},
             {"Nº Casa", asStored(dir_num)},
             {"Dirección C.Secundaria", asStored(direcc2)},
             {"Teléfono", asStored(telefo1)},
             {"Celular", asStored(tel_est)},
             {"Naciona.", asStored(naciona)},
             {"Vive con", byCode(vivecon, livesWith)},
             {"Cedula", asStored(ced_pad)},
             {"Padre", asStored(n_padre)},
             {"Naciona.", asStored(nac_pad)},
             {"Prof./Ocup.", asStored(pro_pad)},
             {"Nivel de Inst.", asStored(nivel_p)},
             {"eMail", asStored(ema_p)},
             {"Celular", asStored(telefo_p)},
             {"Cedula", asStored(ced_mad)},
             {"Madre", asStored(n_madre)},
             {"Naciona.", asStored(nac_mad)},
             {"Prof./Ocup.", asStored(pro_mad)},
             {"Nivel de Inst.", asStored(nivel_m)},
             {"eMail", asStored(ema_m)},
             {"Celular", asStored(telefo_m)},
             {"Cedula", asStored(ced_repre)},
             {"Representante", asStored(represe)},
             {"eMail", asStored(email)},
             {"Telefono", asStored(tel_rep)}},
            {{"A4", "DATOS DEL ESTUDIANTE"},
             {"R4", "DATOS DEL PADRE"},
             {"Y4", "DATOS DE LA MADRE"},
             {"AF4", "DATOS DEL REPRESENTANTE"}}};
}

struct Level {
    QString nivel;
    QString subnivel;
    QString grado;
};

Level levelOf(const QString& course)
{
    static const QString basica = "EDUCACIÓN GENERAL BÁSICA";
    static const std::map<QString, Level> levels{
        {"I1", {"INICIAL", "INICIAL 1", ""}},
        {"I2", {"INICIAL", "INICIAL 2", ""}},
        {"P1", {basica, "PREPARATORIA", "1ER. GRADO"}},
        {"P2", {basica, "BÁSICA ELEMENTAL", "2DO. GRADO"}},
        {"P3", {basica, "BÁSICA ELEMENTAL", "3ER. GRADO"}},
        {"P4", {basica, "BÁSICA ELEMENTAL", "4TO. GRADO"}},
        {"P5", {basica, "BÁSICA MEDIA", "5TO. GRADO"}},
        {"P6", {basica, "BÁSICA MEDIA", "6TO. GRADO"}},
        {"P7", {basica, "BÁSICA MEDIA", "7MO. GRADO"}},
        {"B1", {basica, "BÁSICA SUPERIOR", "8VO. GRADO"}},
        {"B2", {basica, "BÁSICA SUPERIOR", "9NO. GRADO"}},
        {"B3", {basica, "BÁSICA SUPERIOR", "10MO. GRADO"}},
        {"D1", {"BACHILLERATO", "BGU", "1ER. CURSO"}},
        {"D2", {"BACHILLERATO", "BGU", "2DO. CURSO"}},
        {"D3", {"BACHILLERATO", "BGU", "3ER. CURSO"}},
    };
    const auto found = levels.find(course);
    // An unlisted course gives three empty texts, so its cells stay blank. The key must match
    // exactly: "B1" gives "BÁSICA SUPERIOR" and "8VO. GRADO", "b1" gives nothing.
    return found == levels.end() ? Level{} : found->second;
}

Cell level(QString Level::*part)
{
    // The pointer to member chooses which of the three texts a column shows, so NIVEL, SUBNIVEL
    // and GRADO/CURSO all rest on the one table in levelOf.
    return [part](const Record& row) { return levelOf(row[curso]).*part; };
}

// The 63 columns run from A to BK, and two other places count on their order: the ranges in
// authoritiesHeader, and values[31] in studentWorkbook, which is the second "Nº" in column AF. A
// column added before AF moves both.
Sheet census(const Settings& settings, const CensusData& data, QDate today)
{
    const QString it_nombre = settings[it::nombre];
    // One object serves the four name columns of the representative; one for each column would
    // split the same name four times for every student.
    const auto representative = std::make_shared<NameParts>(represe);
    return {
        {{"Nº", empty()},
         {"CÓDIGO DEL DISTRITO", fixed(data.cod_dis)},
         {"NOMBRE DEL DISTRITO", fixed(data.nom_dis)},
         {"CÓDIGO POSTAL", fixed(data.cod_pos)},
         {"N° CIRCUITO", fixed(data.no_cir)},
         {"AMIE", fixed(data.cod_ami)},
         {"NOMBRE DE LA INSTITUCIÓN EDUCATIVA", fixed(it_nombre)},
         {"LA INSTITUCIÓN EDUCATIVA CUENTA CON ACUERDO/RESOLUCIÓN Y/O PERMISO DE FUNCIONAMIENTO",
          fixed("SI")},
         {"N° DE ACUERDO/RESOLUCIÓN Y/O PERMISO DE FUNCIONAMIENTO", empty()},
         {"FECHA DE EMISIÓN DEL ACUERDO/RESOLUCIÓN Y/O PERMISO DE FUNCIONAMIENTO (DÍA, MES, AÑO)", empty()},
         {"NOMBRE DE LA INSTITUCIÓN Y/O PERSONA QUIEN EMITIÓ EL ACUERDO/RESOLUCIÓN Y/O PERMISO DE "
          "FUNCIONAMIENTO",
          empty()},
         {"DIRECCIÓN DE LA INSTITUCIÓN EDUCATIVA", fixed(settings[it::dir_col])},
         {"SITIO DE REFERENCIA Y/O SITIO DE INTERÉS", empty()},
         {"TELÉFONO DE LA INSTITUCIÓN EDUCATIVA", fixed(settings[it::tel_col])},
         {"CORREO ELECTRÓNICO INSTITUCIONAL", fixed(settings[it::email_i])},
         {"NOMBRE DEL DIRECTOR, RECTOR Y/O LÍDER DE LA INSTITUCIÓN EDUCATIVA", fixed(settings[it::rector])},
         {"N° CELULAR DEL DIRECTOR, RECTOR O LÍDER DE LA INSTITUCIÓN EDUCATIVA", empty()},
         {"CORREO ELECTRÓNICO DEL DIRECTOR, RECTOR Y/O LÍDER DE LA INSTITUCIÓN EDUCATIVA", empty()},
         {"TIPO DE INSTITUCIÓN EDUCATIVA", fixed(data.tip_ins)},
         {"SOSTENIMIENTO", fixed(data.sosten)},
         {"MODALIDAD", fixed(data.modali)},
         {"AÑO LECTIVO", fixed(settings[it::anolec])},
         {"NIVEL", level(&Level::nivel)},
         {"SUBNIVEL", level(&Level::subnivel)},
         {"GRADO/CURSO", level(&Level::grado)},
         {"TIPO DE BACHILLERATO", empty()},
         {"PARALELO", asStored(paral)},
         {"JORNADA", fixed(data.jornad)},
         {"CAPACIDAD MÁXIMA DE BANCAS POR PARALELO", empty()},
         {"TOTAL  DE BANCAS EXISTENTES POR PARALELO", empty()},
         {"TOTAL DE ESTUDIANTES MATRICULADOS", empty()},
         {"Nº", empty()},
         {"Nº DE DOCUMENTO DE IDENTIDAD", asStored(cedula)},
         {"TIPO DE DOCUMENTO", fixed("CÉDULA DE IDENTIDAD")},
         {"APELLIDO PATERNO", firstWord(apellid, false)},
         {"APELLIDO MATERNO", firstWord(apellid, true)},
         {"PRIMER NOMBRE", firstWord(nombres, false)},
         {"SEGUNDO NOMBRE", firstWord(nombres, true)},
         {"EDAD", years(today)},
         {"FECHA DE NACIMIENTO (dd/mm/año)", birthDate()},
         {"NACIONALIDAD",
          [](const Record& row) {
              // Different endings are brought to one form: "ECUATORIANO" and "ECUATORIANA" both
              // give "ECUATORIANA". Capitals matter in the test, and any other nationality goes
              // out as stored, padding included.
              const QString nationality = padded(row, naciona);
              return nationality.startsWith(u"ECUA") ? QString{"ECUATORIANA"} : nationality;
          }},
         {"ESTADO DEL ESTUDIANTE",
          [](const Record& row) { return row.isBlank(reti) ? QString{"ACTIVO"} : QString{"INACTIVO"}; }},
         {"PROVINCIA", trimmedAtEnd(dir_pro)},
         {"CANTÓN ", trimmedAtEnd(canton)},
         {"PARROQUIA", trimmedAtEnd(parroquia)},
         {"BARRIO Y/O CIUDADELA", empty()},
         {"DIRECCIÓN DOMICILIARIA (CALLES)", address(true)},
         {"REFERENCIA O SITIO DE INTERÉS (IGLESIAS, PARQUES, ESCUELAS, DESTACAMENTOS, ETC.)", empty()},
         {"TELÉFONO CONVENCIONAL DEL DOMICILIO", asStored(telefo1)},
         {"TELÉOFONO CELULAR", asStored(tel_est)},
         {"Nº DE DOCUMENTO DE IDENTIDAD", asStored(ced_repre)},
         {"TIPO DE DOCUMENTO", fixed("CÉDULA DE IDENTIDAD")},
         {"NACIONALIDAD", fixed("ECUATORIANA")},
         {"APELLIDO PATERNO", namePart(representative, 0)},
         {"APELLIDO MATERNO", namePart(representative, 1)},
         {"PRIMER NOMBRE", namePart(representative, 2)},
         {"SEGUNDO NOMBRE", namePart(representative, 3)},
         {"PARENTESCO ", byCode(parentesco, {"PADRE", "MADRE", "ESTUDIANTE", "OTRO"})},
         {"DIRECCIÓN DOMICILIARIA (CALLES)", address(true)},
         {"CORREO ELECTRÓNICO", asStored(email)},
         {"NÚMERO DE TELÉFONO CONVENCIONAL", asStored(tel_rep)},
         {"NÚMERO DE TELÉFONO CELULAR", empty()},
         {"ES SU PROPIO REPRESENTANTE? (DEBE SER MAYOR DE 16 AÑOS PARA AUTOREPRESENTARSE)",
          [](const Record& row) {
              // Code 3 is "ESTUDIANTE" in the PARENTESCO column: the student represents himself.
              // Codes 1, 2 and 4 give "NO", and any other code leaves the cell blank, just as
              // byCode leaves PARENTESCO blank for it.
              const int relation = row[parentesco];
              return relation == 3 ? Value{"SI"} : relation >= 1 && relation <= 4 ? Value{"NO"} : Value{};
          }}},
        {},
        6,
        true};
}

Sheet serBachiller()
{
    // This sheet shares the authorities' header with the census, by the `true` at the end, but has
    // only ten columns. Code that relies on the census columns must therefore test the kind of
    // sheet and not `census`.
    const auto representative = std::make_shared<NameParts>(represe);
    return {{{"CEDULA DEL ESTUDIANTE", asStored(cedula)},
             {"CEDULA DEL REPRESENTANTE", asStored(ced_repre)},
             {"PRIMER APELLIDO DEL REPRESENTANTE", namePart(representative, 0)},
             {"SEGUNDO APELLIDO DEL REPRESENTANTE", namePart(representative, 1)},
             {"PRIMER NOMBRE DEL REPRESENTANTE", namePart(representative, 2)},
             {"SEGUNDO NOMBRE DEL REPRESENTANTE", namePart(representative, 3)},
             {"PAIS DE ORIGEN", empty()}, // the table holds no country of the representative
             {"CORREO ELECTRONICO", asStored(email)},
             {"TELEFONO", asStored(tel_rep)},
             {"SEXO", empty()}}, // nor his sex
            {},
            6,
            true};
}

Sheet severalData(const Settings& settings, NameOrder order, QDate today)
{
    // `first` and `second` ask the same question with opposite answers, so each student's surnames
    // and given names both appear, once each. With NamesAsStored `first` gives the given names and
    // `second` the surnames.
    const auto first = [order](const Record& row) {
        return namesFirst(order) ? givenNames(row, order) : surnames(row, order);
    };
    const auto second = [order](const Record& row) {
        return namesFirst(order) ? surnames(row, order) : givenNames(row, order);
    };
    // Thirteen student columns fill A to M, seven for each parent run from N and from U, and four
    // for the representative from AB; the birth date and age start at AF. The group addresses at
    // the end follow this count.
    return {{{"Ext.", asStored(cod_ext)},
             {"Num_Mat", asStored(num_mat)},
             {"Cedula", asStored(cedula)},
             {"Apellidos", first},
             {"Nombres", second},
             {"Curso", course(settings)},
             {"Espec", asStored(espec)},
             {"Paral", asStored(paral)},
             {"Sexo", asStored(sexo)},
             {"Retirado", asStored(reti)},
             {"Dirección", address(false)},
             {"Teléfono", asStored(telefo1)},
             {"Celular", asStored(tel_est)},
             {"Cedula", asStored(ced_pad)},
             {"Padre", asStored(n_padre)},
             {"eMail", asStored(ema_p)},
             {"Celular", asStored(telefo_p)},
             {"Profesión", asStored(pro_pad)},
             {"Ocupación", asStored(traba_p)},
             {"Lugar de Trabajo", asStored(lug_t_p)},
             {"Cedula", asStored(ced_mad)},
             {"Madre", asStored(n_madre)},
             {"eMail", asStored(ema_m)},
             {"Celular", asStored(telefo_m)},
             {"Profesión", asStored(pro_mad)},
             {"Ocupación", asStored(traba_m)},
             {"Lugar de Trabajo", asStored(lug_t_m)},
             {"Cedula", asStored(ced_repre)},
             {"Representante", asStored(represe)},
             {"eMail", asStored(email)},
             {"Teléfono", asStored(tel_rep)},
             {"Fecha Nac.", birthDate()},
             {"Años", years(today)},
             {"Meses", months(today)}},
            {{"A4", "DATOS DEL ESTUDIANTE"},
             {"N4", "DATOS DEL PADRE"},
             {"U4", "DATOS DE LA MADRE"},
             {"AB4", "DATOS DEL REPRESENTANTE"},
             {"AF4", "EDAD"}}};
}

Sheet ages(const Settings& settings, QDate today)
{
    // "J4" stands over "Años", the tenth column, and "M4" over "Calle Principal", the thirteenth.
    return {{{"Ext.", asStored(cod_ext)},
             {"Cedula", asStored(cedula)},
             {"Apellidos", trimmed(apellid)},
             {"Nombres", trimmed(nombres)},
             {"Curso", course(settings)},
             {"Espec", asStored(espec)},
             {"Paral", asStored(paral)},
             {"Sexo", asStored(sexo)},
             {"Fecha Nac.", birthDate()},
             {"Años", years(today)},
             {"Meses", months(today)},
             {"eMail", asStored(ema_e)},
             {"Calle Principal", asStored(direcc1)},
             {"Nº Casa", asStored(dir_num)},
             {"Calle Secundaria", asStored(direcc2)},
             {"Provincia", asStored(dir_pro)},
             {"Ciudad", asStored(ciudad)},
             {"Parroquia", asStored(parroquia)},
             {"Teléfono", asStored(telefo1)},
             {"Celular", asStored(tel_est)}},
            {{"J4", "EDAD"}, {"M4", "Dirección"}}};
}

Sheet mails(const Settings& settings)
{
    return {{{"Apellidos", asStored(apellid)},
             {"Nombres", asStored(nombres)},
             {"Curso", course(settings)},
             {"Espec", asStored(espec)},
             {"Paral", asStored(paral)},
             {"eMail", asStored(ema_e)},
             {"Padre", asStored(n_padre)},
             {"eMail", asStored(ema_p)},
             {"Madre", asStored(n_madre)},
             {"eMail", asStored(ema_m)},
             {"Representante", asStored(represe)},
             {"eMail", asStored(email)}},
            {{"A4", "DATOS DEL ESTUDIANTE"},
             {"G4", "DATOS DEL PADRE"},
             {"I4", "DATOS DE LA MADRE"},
             {"K4", "DATOS DEL REPRESENTANTE"}}};
}

Sheet representatives(const Settings& settings)
{
    // The surnames are joined without the field's padding, which would open a gap before the given
    // names; these are padded, so the text may end in blanks.
    return {
        {{"Cedula", asStored(cedula)},
         {"Apellidos / Nombres", [](const Record& row) { return row[apellid] + " " + padded(row, nombres); }},
         {"Curso", course(settings)},
         {"Espec", asStored(espec)},
         {"Paral", asStored(paral)},
         {"Representante", asStored(represe)}},
        {}};
}

Sheet roll(const Settings& settings, NameOrder order, QDate today)
{
    // The parts are trimmed before they are joined, so one blank stands between them, and the
    // letters are changed last, over the whole name. "PEREZ LOPEZ" and "ANA" with NamesCapitalised
    // give "Ana Perez Lopez".
    const auto name = [order](const Record& row) {
        const QString surname = row[apellid].trimmed();
        const QString given = row[nombres].trimmed();
        const QString joined = namesFirst(order) ? given + " " + surname : surname + " " + given;
        return order == NameOrder::SurnamesCapitalised || order == NameOrder::NamesCapitalised
                   ? capitalisedByBlanks(joined)
                   : joined;
    };
    // The column without a heading, E, is blank but still counts: without it "Años" would move
    // from O to N, away from its group heading in "O4".
    return {{{"Ext.", asStored(cod_ext)},
             {"Num_Mat", asStored(num_mat)},
             {"Cedula", asStored(cedula)},
             {"Apellidos Nombres", name},
             {"", empty()},
             {"Curso", course(settings)},
             {"Espec", asStored(espec)},
             {"Paral", asStored(paral)},
             {"Sexo", asStored(sexo)},
             {"Retirado", asStored(reti)},
             {"Dirección", address(false)},
             {"Teléfono", asStored(telefo1)},
             {"Celular", asStored(tel_est)},
             {"Fecha Nac.", birthDate()},
             {"Años", years(today)},
             {"Meses", months(today)},
             {"eMail", asStored(ema_e)}},
            {{"A4", "DATOS DEL ESTUDIANTE"}, {"O4", "EDAD"}},
            7};
}

Sheet census2015(const Settings& settings)
{
    // The codes of `parentesco` have six words here and four in the census, so code 5 shows
    // "Abuelo(a)" in this sheet and a blank in that one.
    return {{{"Ext.", asStored(cod_ext)},
             {"Curso", course(settings)},
             {"Espec", asStored(espec)},
             {"Paral", asStored(paral)},
             {"Cedula", asStored(cedula)},
             {"Apellidos", trimmed(apellid)},
             {"Nombres", trimmed(nombres)},
             {"Fecha Nac.", birthDate()},
             {"Sexo", asStored(sexo)},
             {"Provincia", asStored(dir_pro)},
             {"Canton", asStored(canton)},
             {"Parroquia", asStored(parroquia)},
             {"Dirección", address(false)},
             {"Cedula", asStored(ced_repre)},
             {"Apellidos / Nombres", asStored(represe)},
             {"Parentesco",
              byCode(parentesco, {"Padre", "Madre", "Estudiante", "Otro", "Abuelo(a)", "Hermano(a)"})},
             {"Telefono", asStored(telefo1)},
             {"Celular", asStored(tel_rep)}},
            {{"A4", "DATOS DEL ESTUDIANTE"}, {"N4", "REPRESENTANTE"}},
            7};
}

Sheet sheetOf(const Settings& settings, StudentSheet sheet, const SheetRequest& request)
{
    // Without a default, a compiler that checks switches over enums can point out a kind that has
    // no case. A value outside the enum gets an empty Sheet, with no columns.
    switch (sheet) {
    case StudentSheet::Ministry: return ministry(settings);
    case StudentSheet::SeveralData: return severalData(settings, request.names, request.today);
    case StudentSheet::Ages: return ages(settings, request.today);
    case StudentSheet::Census: return census(settings, request.census, request.today);
    case StudentSheet::Email: return mails(settings);
    case StudentSheet::Representatives: return representatives(settings);
    case StudentSheet::SerBachiller: return serBachiller();
    case StudentSheet::Roll: return roll(settings, request.names, request.today);
    case StudentSheet::Census2015: return census2015(settings);
    }
    return {};
}

void institutionHeader(Workbook& book, const Settings& settings, const Sheet& sheet)
{
    book.at("A1").set(settings[it::nombre]).font("Arial").size(12);
    book.at("A2").set(settings[it::nombre1]);
    book.at("A3").set("Año Lectivo: " + settings[it::anolec]);
    // Row 5 is only formatted here; studentWorkbook writes its headings after the header is done.
    book.at("1:5").bold();
    book.at("1:1").height(25);
    book.at("2:5").height(20);
    book.at("6:300").size(10);
    for (const auto& [address, heading] : sheet.groups)
        book.at(address).set(heading);
}

// The authorities' header: three merged title lines, the groups over row 5, and their colours.
void authoritiesHeader(Workbook& book, bool serBachiller)
{
    book.at("1:4").height(22);
    book.at("5:5").height(100).wrapped();
    book.at("1:1").font("Arial");
    book.at("1:5").bold();
    book.at("1:3").size(16);
    book.at("4:4").size(12);
    book.at("5:500").size(8);
    book.at("A1:BK3").fill(palette::darkYellow);
    // The blocks are those of the census columns: the number in A, the district in B and C, the
    // institution from D to AE, the student from AF to AP, his home from AQ to AX and the
    // representative from AY to BK. The merged titles of row 4 below use the same limits and must
    // change along with them.
    for (const auto& [columns, colour] : std::vector<std::pair<QString, int>>{
             {"A4:A5", 15}, {"B4:C5", 44}, {"D4:AE5", 33}, {"AF4:AP5", 27}, {"AQ4:AX5", 45}, {"AY4:BK5", 16}})
        book.at(columns).fill(colour);
    book.at("A4:BK5").ruled();
    book.at("A1:BK5").centred();
    // SerBachiller has one title and one group, and must leave here: the census texts below would
    // replace both, in A1 and in B4.
    if (serBachiller) {
        book.at("A1:BK1").merged().set("SER BACHILLER");
        book.at("B4").set("DATOS REPRESENTANTE");
        return;
    }
    book.at("A1:BK1").merged().set("COORDINACIÓN DE EDUCACIÓN ZONA");
    book.at("A2:BK2").merged().set("DIRECCIÓN DE APOYO, SEGUIMIENTO Y REGULACIÓN DE LA EDUCACIÓN");
    book.at("A3:BK3").merged().set("DATOS DE LAS INSTITUCIONES EDUCATIVAS Y DATOS DEL CENSO ESTUDIANTIL");
    book.at("B4:C4").merged().set("DATOS DEL DISTRITO");
    book.at("D4:AE4").merged().set("DATOS DE LA INSTITUCIÓN EDUCATIVA");
    book.at("AF4:AP4").merged().set("DATOS DEL ESTUDIANTE");
    book.at("AQ4:AX4").merged().set("DATOS DEL DOMICILIO DEL ESTUDIANTE (DONDE VIVE ACTUALMENTE)");
    book.at("AY4:BK4").merged().set("DATOS DEL REPRESENTANTE");
}

} // namespace

QString capitalisedByBlanks(const QString& text)
{
    // Everything is lowered first, so that only the first letter of a word ends up as a capital.
    // Only a blank starts a word: "ANA-MARIA DE LA O" becomes "Ana-maria De La O". Several blanks
    // in a row are kept as they are.
    QString result = text.toLower();
    bool wordStarts = true;
    for (QChar& character : result) {
        if (wordStarts && character != u' ')
            character = character.toUpper();
        wordStarts = character == u' ';
    }
    return result;
}

std::array<QString, 4> nameParts(const Record& record, const AnyField& field)
{
    const QString text = padded(record, field);
    // Gives the end of the text when no blank follows, or when the search would start past the
    // end, so a short name needs no separate case.
    const auto blankAfter = [&](qsizetype from) {
        const qsizetype blank = from < text.size() ? text.indexOf(u' ', from) : -1;
        return blank < 0 ? text.size() : blank;
    };
    // In "PEREZ LOPEZ ANA MARIA" the blanks are at 5, 11 and 15, which gives "PEREZ ", "LOPEZ",
    // "ANA" and "MARIA". The first part keeps its blank, the others are trimmed. Further words
    // stay in the fourth part, missing ones leave empty parts, and two blanks in a row make an
    // empty part between them.
    const qsizetype first = blankAfter(0);
    const qsizetype second = blankAfter(first + 1);
    const qsizetype third = blankAfter(second + 1);
    return {text.left(first + 1), text.mid(first + 1, second - first - 1).trimmed(),
            text.mid(second + 1, third - second - 1).trimmed(), text.mid(third + 1).trimmed()};
}

bool sortsByLevel(StudentSheet sheet)
{
    // By course code alone "B1" comes before "P1", though levelOf has them as the eighth grade and
    // the first. For these sheets studentsFor therefore sorts by level ahead of the course.
    return sheet == StudentSheet::SeveralData || sheet == StudentSheet::Roll
           || sheet == StudentSheet::Census2015;
}

std::vector<Record> studentsFor(const Table& students, StudentSheet sheet, const SheetRequest& request)
{
    const bool ofRunCampus = sheet == StudentSheet::Census || sheet == StudentSheet::SerBachiller;
    const bool byAge = sheet == StudentSheet::Ages;
    const QString course = request.course.trimmed();
    const QString prefix = request.codePrefix.trimmed();
    // An empty course or prefix sets no limit. `reti` is not tested, so withdrawn students are
    // listed as well; sheets with a "Retirado" column show their code, and the census calls them
    // "INACTIVO".
    const Condition chosen = [=](const Record& student) {
        if (student[matri] != Enrolment::Enrolled || (!course.isEmpty() && student[curso] != course))
            return false;
        // The ages sheet ignores the prefix of the student code and goes by the minimum age
        // instead.
        if (!byAge && !prefix.isEmpty() && !student[num_mat].startsWith(prefix))
            return false;
        if (ofRunCampus && student[cod_ext] != request.campus)
            return false;
        // From an empty birth date the years are those of today's year, so he is always listed.
        return !byAge || Diferencia_Anio(birthOf(student), request.today) >= request.minimumAge
               || !birthOf(student).isValid();
    };
    // Earlier keys weigh more, so the campus keeps its students together and the level has to be
    // added before the course. The level is worked out from the record, not read from one field,
    // which is why it goes in as a function.
    Order order{cod_ext};
    if (sortsByLevel(sheet))
        order.push_back(SortKey{[](const Record& student) { return Value{levelOrderOf(student)}; }});
    order.insert(order.end(), {curso, paral, apellid, nombres});
    return View{students, chosen, order}.records();
}

Workbook studentWorkbook(const Settings& settings, StudentSheet kind, const std::vector<Record>& students,
                         const SheetRequest& request, Progress& progress)
{
    const Sheet sheet = sheetOf(settings, kind, request);
    Workbook book;
    // The header comes first because it formats whole rows, row 5 among them, and the headings and
    // students are then written into those rows.
    if (sheet.census)
        authoritiesHeader(book, kind == StudentSheet::SerBachiller);
    else
        institutionHeader(book, settings, sheet);
    // Columns of the workbook count from 1, those of the vector from 0.
    for (std::size_t column = 0; column < sheet.columns.size(); ++column)
        book.at(5, static_cast<int>(column) + 1).set(sheet.columns[column].heading);

    int row = sheet.firstRow;
    for (const Record& student : students) {
        // The first figure is the number of students already written: for three students it runs
        // 0, 1, 2.
        progress.step(row - sheet.firstRow, static_cast<int>(students.size()),
                      [&] { return "Procesando: " + student[curso] + " " + student[num_mat]; });
        std::vector<Value> values;
        for (const SheetColumn& column : sheet.columns)
            values.push_back(column.value(student));
        // The census numbers its students twice, in A and in AF, over cells that its layout leaves
        // empty. With `firstRow` 6, the student in row 6 gets 1. The test is on the kind because
        // SerBachiller also sets `census` but has no column 31.
        if (kind == StudentSheet::Census)
            values[0] = values[31] = row - sheet.firstRow + 1;
        // `row` moves on only here, after the progress and the census number have been worked out
        // from it.
        book.at(row++, 1).across(values);
    }
    return book;
}

} // namespace tavorin
