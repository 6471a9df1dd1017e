#pragma once

#include "core/layouts/shipped.h"
#include "core/rules/grade.h"
#include "core/screens/printing.h"

// The families of printed documents. A screen names its family once, with what the user chose on it:
//
//     ClassSheet{.context = chosen, .titulo = titulo_}.print(run, "nota11", records).print();
//
// The family gives each of its layouts the same names, whichever screen prints it, and so does the
// "mod" button and the test of the shipped layouts, which prints each layout from a sample school. A
// name that a layout reads and nothing declares is a fault of the layout. Besides its rows' fields a
// layout reads what `Print` gives every layout (the settings, the campus, `fechita`, the shared
// procedures and the regulation's values and rules, such as `nota_aprob` and `situacion()`), and the
// names of its family below. A layout that needs another one gets it here, as a member of its family.
namespace tavorin {

using NamedValues = std::vector<std::pair<QString, Value>>;

// A sheet of one class: the page of a grade grid, a list of the class for one subject.
// `mat` is the subject and `est` the class's first student, on every row.
struct ClassSheet {
    Context context;     // `cu_aux`, `pa_aux` and `doc_aux`, the teacher that the sheet names
    QString cm_aux;      // the subject's code
    QString titulo;      // the screen's own heading of the class
    QString num_mat_aux; // the student on whom the screen stands
    QString pro_guia;    // the class's tutor
    Grade puntos;        // the highest mark
    Record subject;      // of G_MATER
    Record first;        // of G_ESTNO
    QString nom_ext_au1; // the name of the class's campus, where it need not be the run's

    NamedValues values() const;
    Print print(Run& run, const QString& layout, const Table& table, std::vector<Record> rows) const;
    Print print(Run& run, const QString& layout, const View& rows) const;

    static ClassSheet of(Run& run, const Context& context); // the tutor and first student of the class
};

// A document of each student of a class, such as a report card, printed from his grade records or his
// record. `est` is the row's student, `mat` the row's subject, `esp` the row's specialty and `ext` the
// row's campus.
struct StudentDocument {
    Context context;
    QString titulo;
    QString num_mat_aux;
    QString pro_guia;
    QString nivel_aux;   // the course's long name; of the row's course unless given
    QString esp_aux;     // the specialty's name
    QString des_aux;     // the specialty's description, where esp_aux holds its code
    QString cod_ext_au1; // the campus chosen
    QString nom_ext_aux; // and its name
    QString ex_aux;      // the run's campus, as the initial levels' documents name it
    QString no_aux;
    QString curso_aux; // the level as its documents head it: "SUBNIVEL INICIAL 1"
    int donde = 1;     // the screen's choice of model
    int por_hoja = 1;  // cards on each page
    QDate fec_cal;     // the day that the screen chose: of the ages, of the birthdays
    int dec_aux = 2;   // the decimals of a ranking's sum

    NamedValues values() const;
    Print print(Run& run, const QString& layout, const Table& table, std::vector<Record> rows) const;
    Print print(Run& run, const QString& layout, const View& rows) const;

    static StudentDocument of(Run& run, const Context& context);
};

// A certificate or a record of one student, or of one applicant. `of` fills in what a student's record
// gives; the screen adds what the user typed or chose. `esp` is his specialty.
struct Certificate {
    QString num_aux; // his enrolment number
    QString ape;
    QString nom;
    QString sex;
    QString par;
    QString esp;         // the specialty's letter
    QString esp_aux;     // course and specialty, "D1C"
    QString esp_au1;     // the specialty's description
    QString des_aux;     // the same
    QString esp1;        // the specialty as the screen words it
    QString anis;        // his age in years
    QString anis1;       // in years, months and days
    QString vec_aux;     // "SEGUNDA MATRÍCULA", by his enrolments
    int fol_aux = 0;     // his folio
    QString nom_ext_aux; // the name of his campus
    QString nom_ext_au1;
    QString curso_aux;
    QString curso2_aux; // the course he is promoted to
    QString titulo;
    QString unos; // the signatory's title, name and office
    QString doss;
    QString tres;
    Grade proy_aux;    // the definitive grade of his last qualitative subject
    QString ap_re_aux; // the verdict of his year
    int ap_re_au1 = 0; // and its number
    int p_s_i = 1;     // the screen's choices of model
    int donde = 1;
    Record student; // `est` on every row, for rows that are not his record, such as his results

    NamedValues values() const;
    Print print(Run& run, const QString& layout, const Table& table, std::vector<Record> rows) const;
    Print print(Run& run, const QString& layout, const Record& student) const;

    static Certificate of(Run& run, const Record& student);
};

// A board of a class: a line for each student, a column for each subject. `est` is the row's student.
struct Board {
    Context context;
    QString titulo;
    QString pro_guia;
    QString nivel_aux;
    QStringList subjects; // the names of the columns' subjects, as `materia1`, `materia2`...
    QString trime;        // the period that the board counts
    QString esp_aux;      // the specialty's name

    NamedValues values() const;
    Print print(Run& run, const QString& layout, const View& rows) const;

    static Board of(Run& run, const Context& context);
};

// A board of the class council, from a board table: a line for each student, and a group of columns
// for each subject, whose fields end in its number from 11 (`ma11`, `n11`, ... `n28`). `est` is the
// row's student.
struct CouncilBoard {
    Context context;
    QString trime;    // the period's title
    QString esp_aux;  // the specialty's description
    QString pro_guia; // the class's tutor
    QString titulo;   // the list's title
    int mat_i = 0;    // the subject count; of the final board, its quantitative subjects
    Grade menor_a;    // the limit of the grades shown
    int donde2 = 1;   // 1 shows those at or below it, 2 those at or above it

    NamedValues values() const;
    Print print(Run& run, const QString& layout, const Table& board) const;
};

// A list of a class, or of the applicants, for the secretariat, with the headings that its screen offers.
// `est` is the row's student where the rows are not students themselves.
struct ClassList {
    Context context;
    QString nivel_aux;  // the course's long name and the parallel
    QString esp_aux;    // the specialty's description
    QString esp_aux2;   // its detail
    QString des_aux;    // the specialty's description, as the ministry's list reads it
    QString pro_guia;   // the class's tutor
    QString asignatura; // a subject and its teacher, as typed
    QString profesor;
    QDate fec_cal;    // the day at which ages are counted
    int edad_aux = 0; // the least age listed
    int lnAnio = 0;
    QString tal_aux; // of a list of applicants, the word for those it lists: "Talento"

    NamedValues values() const;
    Print print(Run& run, const QString& layout, const Table& table, std::vector<Record> rows) const;
    Print print(Run& run, const QString& layout, const View& rows) const;
};

// The graduation records of the last course, their summaries and the roll of graduates: the council
// that signs them, the place and date of the act, and what the roll's print dialog gives. `est` is
// the row's student and `esp` the row's specialty.
struct GraduationDocument {
    std::array<QString, 6> members; // `miem01` .. `miem06`
    std::array<QString, 6> titles;  // `miem01v` .. `miem06v`
    QString miembros;               // the council's free text
    QString fec_aux;                // "En el cantón Loja Provincia de Loja el 9 de diciembre de 2026"
    int n_g_ho = 1;                 // the roll's sheet
    int n_g_de = 1;                 // of so many
    int n_g_em = 1;
    QString n_g_ti;  // the title
    QString n_g_tt;  // its kind
    QString n_g_es;  // the specialty
    QString ini_aux; // for this print alone; the run's when empty
    QString fechita; // likewise

    NamedValues values() const;
    Print print(Run& run, const QString& layout, const Table& table, std::vector<Record> rows) const;
    Print print(Run& run, const QString& layout, const View& rows) const;
};

// The places where a layout compares a grade with a number that the regulation names, such as the pass
// mark written as 7 where `nota_aprob` says it: "pro_def < 7".
QStringList numbersOfTheRegulation(const Layout& layout);

// A shipped layout printed through its family from the data folder's first class, as the test of the
// shipped layouts and a layout's "mod" without its screen print it.
Print sampleDocument(Run& run, const QString& layout, const PrintedFrom& from);

} // namespace tavorin
