#pragma once

#include "core/rules/tables/parents.h"
#include "platform/base/progress.h"
#include "platform/tables/table.h"

// The father, mother and representative in a student's record, and their records in G_PADRES.
namespace tavorin {

struct ParentFields {
    TextField cedula;
    IntField documentType;
    TextField name;
    TextField nationality;
    TextField profession;
    TextField phone;
    TextField education;
    TextField email;
    TextField occupation;
    TextField workAddress;
    TextField workPhone;
    IntField civilState;
};

inline constexpr ParentFields father{estno::ced_pad, estno::ced_p,    estno::n_padre, estno::nac_pad,
                                     estno::pro_pad, estno::telefo_p, estno::nivel_p, estno::ema_p,
                                     estno::traba_p, estno::lug_t_p,  estno::tel_t_p, estno::estado_p};
inline constexpr ParentFields mother{estno::ced_mad, estno::ced_m,    estno::n_madre, estno::nac_mad,
                                     estno::pro_mad, estno::telefo_m, estno::nivel_m, estno::ema_m,
                                     estno::traba_m, estno::lug_t_m,  estno::tel_t_m, estno::estado_m};

// These copy in what the parents base holds of the person with the student's number for him, if anything.
void lookUpParent(const Table& people, const Record& student, const ParentFields& parent);
void lookUpRepresentative(const Table& people, const Record& student);

// The fields of the student's record that each of these may write.
struct Representative {};
inline constexpr Representative representative;
Fields fieldsOfLookUp(const ParentFields& parent);
Fields fieldsOfLookUp(Representative);
Fields fieldsOfTaking(); // takeRepresentative
Fields billingFields();  // fillBilling

void storeFamily(const Table& people, const Record& student); // those of the three who have a number

// Brings every student's family into the parents base, by ascending code. A blank never replaces a value.
void gatherFamilies(const Table& people, const Table& students, Progress& progress);

enum class Relation { Father = 1, Mother, Student, Other, Grandparent, Sibling }; // as `parentesco` holds it

// Copies into the representative the person that `parentesco` names. False when it names nobody
// whom the record knows of, and the representative stays as he is.
bool copyRepresentative(const Record& studentOrApplicant);

// The same, and then fills in a student's other telephone and, from a parent, his billing.
bool takeRepresentative(const Record& student);

void fillBilling(const Record& student); // the fee program's fields that are blank, from the representative

} // namespace tavorin
