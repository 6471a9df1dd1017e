#include "core/rules/grade_record.h"

#include "core/rules/course.h"
#include "core/rules/tables/grade_records.h"

namespace tavorin {

void describeGradeRecord(const Record& record, const Record& student, const Record& subject)
{
    using namespace mates;
    static const Fields ofStudent{num_mat, cod_ext, grupo,        apellid, nombres,
                                  sexo,    curso,   mates::espec, paral,   reti};
    static const Fields ofSubject{cod_mat, nume, subg,    pr_su, n_parc,    n_subp, n_subp2,
                                  h_falta, area, nom_mat, cuan,  promocion, orden};
    record.copyFrom(student, ofStudent);
    record.copyFrom(subject, ofSubject);
    record.set(suple_n, isSecondary(student[curso]) ? "-" : "");
}

void describeInitialRecord(const Record& record, const Record& student, const Record& subject)
{
    using namespace inicial;
    static const Fields ofStudent{num_mat, cod_ext, apellid, nombres, sexo, curso, paral, reti};
    static const Fields ofSubject{cod_mat, nom_mat, subg, promocion};
    record.copyFrom(student, ofStudent);
    record.copyFrom(subject, ofSubject);
}

} // namespace tavorin
