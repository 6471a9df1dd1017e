#include "core/rules/setup/curriculum.h"

#include "core/rules/course.h"
#include "core/rules/institution.h"
#include "core/rules/subject_code.h"
#include "core/rules/tables/subjects.h"

namespace tavorin {
namespace {

enum class Kind {
    Core,        // five marks a partial
    Practical,   // three
    Elective,    // three, and not needed for promotion
    Qualitative, // in no average
    Composite,
    Component, // of the composite above it
};
using enum Kind;

struct Subject {
    const char* first;
    const char* last;
    int hours;
    Kind kind;
    const char* name;
    const char* area = name;
    const char* specialty = nullptr; // the only one that takes it
};

constexpr auto personal = "DESARROLLO PERSONAL Y SOCIAL";
constexpr auto discovery = "MEDIO NATURAL Y CULTURAL";
constexpr auto expression = "EXPRESIÓN Y COMUNICACIÓN";
constexpr auto sciences = "CIENCIAS NATURALES";
constexpr auto social = "CIENCIAS SOCIALES";
constexpr auto arts = "EDUCACIÓN CULTURAL Y ARTÍSTICA";
constexpr auto english = "LENGUA EXTRANJERA";
constexpr auto electives = "OPTATIVAS";
constexpr auto technical = "FORMACIÓN TÉCNICA";

// The names of the initial levels fit the 25 characters of G_INICIAL.
constexpr Subject curriculum[] = {
    {"I1", "P1", 3, Core, "IDENTIDAD Y AUTONOMÍA", personal},
    {"I1", "P1", 2, Core, "CONVIVENCIA", personal},
    {"I1", "P1", 3, Core, "MEDIO NATURAL Y CULTURAL", discovery},
    {"I1", "P1", 4, Core, "RELACIONES MATEMÁTICAS", discovery},
    {"I1", "P1", 4, Core, "COMPRENSIÓN Y EXPRESIÓN", expression},
    {"I1", "P1", 2, Core, "EXPRESIÓN ARTÍSTICA", expression},
    {"I1", "P1", 2, Core, "EXPRESIÓN CORPORAL", expression},
    {"I1", "P1", 3, Practical, "EDUCACIÓN FÍSICA"},
    {"I1", "P1", 2, Elective, "INGLÉS", english},
    {"I1", "P1", 1, Elective, "MÚSICA", arts},
    {"I1", "P1", 1, Elective, "COMPUTACIÓN", electives},
    {"I1", "P1", 1, Qualitative, "PROYECTOS ESCOLARES"},

    {"P2", "P4", 10, Core, "LENGUA Y LITERATURA"},
    {"P5", "P7", 8, Core, "LENGUA Y LITERATURA"},
    {"B1", "D3", 5, Core, "LENGUA Y LITERATURA"},
    {"P2", "P7", 7, Core, "MATEMÁTICA"},
    {"B1", "D3", 5, Core, "MATEMÁTICA"},
    {"P2", "B3", 4, Core, sciences},
    {"D1", "D3", 3, Core, "FÍSICA", sciences},
    {"D1", "D3", 2, Core, "QUÍMICA", sciences},
    {"D1", "D3", 2, Core, "BIOLOGÍA", sciences},
    {"P2", "B3", 3, Core, "ESTUDIOS SOCIALES", social},
    {"D1", "D3", 3, Core, "HISTORIA", social},
    {"D1", "D2", 2, Core, "EDUCACIÓN PARA LA CIUDADANÍA", social},
    {"D1", "D2", 2, Core, "FILOSOFÍA", social},
    {"P2", "B3", 3, Composite, arts},
    {"P2", "B3", 1, Component, "MÚSICA", arts},
    {"P2", "B3", 1, Component, "DIBUJO Y PINTURA", arts},
    {"P2", "B3", 1, Component, "TEATRO Y DANZA", arts},
    {"D1", "D2", 2, Practical, arts},
    {"P2", "B3", 5, Practical, "EDUCACIÓN FÍSICA"},
    {"D1", "D3", 2, Practical, "EDUCACIÓN FÍSICA"},
    {"P2", "D3", 5, Composite, "INGLÉS", english},
    {"P2", "D3", 3, Component, "GRAMÁTICA INGLESA", english},
    {"P2", "D3", 2, Component, "CONVERSACIÓN EN INGLÉS", english},
    {"D1", "D3", 2, Core, "EMPRENDIMIENTO Y GESTIÓN", "MÓDULO INTERDISCIPLINAR"},
    {"D1", "D3", 3, Core, "INVESTIGACIÓN CIENTÍFICA", electives, "A"},
    {"D3", "D3", 3, Core, "MATEMÁTICA SUPERIOR", electives, "A"},
    {"D3", "D3", 3, Core, "PROBLEMAS DEL MUNDO ACTUAL", electives, "A"},
    {"D1", "D3", 6, Core, "CONTABILIDAD GENERAL", technical, "B"},
    {"D3", "D3", 4, Core, "TRIBUTACIÓN", technical, "B"},
    {"D3", "D3", 4, Core, "PAQUETES CONTABLES", technical, "B"},
    {"P2", "B3", 2, Elective, "COMPUTACIÓN", electives},
    {"P2", "B3", 2, Qualitative, "PROYECTOS ESCOLARES"},
    {"P2", "D3", 1, Qualitative, "DESARROLLO HUMANO INTEGRAL"},
};

void describe(const Record& record, const Subject& subject)
{
    const Kind kind = subject.kind;
    const int marks = kind == Core ? 5 : 3;
    record.set(mater::nom_mat, subject.name);
    record.set(mater::area, subject.area);
    record.set(mater::horas, subject.hours);
    record.set(mater::h_falta, Decimal{subject.hours * it::semana.preset * it::sem_po.preset} / 100);
    record.set(mater::cuan, kind == Qualitative ? YesNoLetter::Yes : YesNoLetter::No);
    record.set(mater::nume, kind == Qualitative ? "NO" : "SI");
    record.set(mater::promocion, kind == Elective || kind == Component ? YesNoWord::No : YesNoWord::Yes);
    record.set(mater::subg, kind == Composite   ? SubjectGroup::Composite
                            : kind == Component ? SubjectGroup::Component
                                                : SubjectGroup::Ordinary);
    record.set(mater::pr_su, YesNoLetter::Yes);
    record.set(mater::n_parc, 3);
    record.set(mater::n_subp, marks);
    record.set(mater::n_subp2, marks);
}

void appendCourse(const Table& subjects, const QString& course, const Specialty& specialty)
{
    int number = 0;
    int component = 0;
    for (const Subject& subject : curriculum) {
        if (!coursesBetween(subject.first, subject.last).contains(course)
            || (subject.specialty && QString{subject.specialty} != specialty.letter))
            continue;
        component = subject.kind == Component ? component + 1 : 0;
        number += component == 0;
        const QString digits = QString::number(number).rightJustified(2, u'0');
        const QString suffix = component == 0 ? QString{} : u'A' + QString::number(component);
        subjects.append([&](const Record& record) {
            record.set(mater::cod_mat, specialtySymbol(course, specialty.letter) + digits + suffix);
            record.set(mater::orden, digits);
            record.set(mater::curso, courseLabel(course));
            record.set(mater::descrip, specialty.description);
            describe(record, subject);
        });
    }
}

} // namespace

void appendStandardCurriculum(const Table& subjects)
{
    const TableLock lock{subjects};
    WriteBatch batch{subjects};
    for (const QString& course : allCourses()) {
        if (isBachillerato(course))
            for (const Specialty& specialty : standardSpecialties)
                appendCourse(subjects, course, specialty);
        else
            appendCourse(subjects, course, {"", ""});
    }
    batch.commit();
}

} // namespace tavorin
