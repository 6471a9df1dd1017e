#include "core/rules/tables/students.h"
#include "documents/certificate_school.h"
#include "listings/rules/secretariat_lists.h"

#include <iostream>

namespace tavorin {
namespace {

using namespace estno;

class ClassLists : public CertificateSchool {
protected:
    ClassLists()
    {
        add(tables::G_ESPEC, {{espec::simbolo, "B1 "}, {espec::descrip, "BÁSICA SUPERIOR"}, {espec::detalle, "JORNADA MATUTINA"}});
        ana = addStudent(longestSurnames, longestNames, "B1A",
                         {{cedula, "1104567890"}, {fec_nac, QDate{2012, 3, 4}}, {represe, "PEÑA ROSA"}, {telefo1, "0991234567"}});
        luis = addStudent("CUEVA", "LUIS", "B1A", {{sexo, "M"}, {cedula, "1712345678"}, {fec_nac, QDate{2008, 12, 9}}});
        addStudent("DÍAZ", "OTRO", "B1B");
    }

    Record ana, luis;
};

TEST_F(ClassLists, Explore)
{
    user.expectForm("listados", [&](Screen& screen) {
        for (const ListKind& kind : secretariatLists()) {
            if (kind.records == ListRecords::General)
                continue;
            screen.click(kind.caption);
            const Printed printed = print(screen, "Imprimir", layoutOf(kind, run.settings));
            std::cout << kind.layout.toStdString() << ": " << printed.text().toStdString() << "\n";
        }
    });
    choose("LISTADOS", "Para Secretaria");
}

} // namespace
} // namespace tavorin
