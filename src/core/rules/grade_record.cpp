/*
 * Fills grade and initial-level records from a student and a subject through fixed lists of
 * fields, and answers from those lists which fields are copies.
 */
#include "core/rules/grade_record.h"

#include "core/rules/course.h"
#include "core/rules/tables/grade_records.h"

namespace tavorin {
namespace {

using namespace mates;

// A field added here is copied at the next describe call and is also reported by
// copiedStudentFields and isCopied.
const Fields ofStudent{num_mat, cod_ext, grupo, apellid, nombres, sexo, curso, mates::espec, paral, reti};
const Fields ofSubject{cod_mat, nume, subg,    pr_su, n_parc,    n_subp, n_subp2,
                       h_falta, area, nom_mat, cuan,  promocion, orden};

const Fields ofInitialStudent{num_mat, cod_ext, apellid, nombres, sexo, curso, paral, reti};
const Fields ofInitialSubject{cod_mat, nom_mat, subg, promocion};

} // namespace

void describeGradeRecord(const Record& record, const Record& student, const Record& subject)
{
    record.copyFrom({{student, ofStudent}, {subject, ofSubject}});
    // Outside the secondary courses an empty code is written, so a state left from before does not
    // survive.
    record.set(suple_n,
               isSecondary(student[curso]) ? SupplementaryState::NotCalculated : Code<SupplementaryState>{});
}

void describeInitialRecord(const Record& record, const Record& student, const Record& subject)
{
    record.copyFrom({{student, ofInitialStudent}, {subject, ofInitialSubject}});
}

const Fields& copiedStudentFields()
{
    return ofStudent; // the initial-level copies are among them
}

// The two grade-record lists are enough, since they contain each field of the initial-level lists.
bool isCopied(const AnyField& field)
{
    return std::ranges::count(ofStudent, field.key, &AnyField::key)
               + std::ranges::count(ofSubject, field.key, &AnyField::key)
           > 0;
}

} // namespace tavorin
