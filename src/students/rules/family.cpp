/*
 * Moves data between the father, mother and representative in a student's record and the table of
 * people, which is searched by identity number. Each of the three is described as a Person, a
 * number field with pairs of matching fields, and looking up, storing and gathering all walk those
 * pairs, so a pair added there takes part in all three. copyRepresentative works within the
 * student's record instead, and takeRepresentative builds on it, going on to the other telephone
 * and, for a parent, to fillBilling.
 */
#include "students/rules/family.h"

#include "core/rules/student.h"
#include "students/rules/parents.h"

namespace tavorin {
namespace {

using namespace estno;

struct Person {
    TextField number;
    std::vector<std::pair<TextField, TextField>> fields; // in the student's record, and in the base
};

// The document type and the civil state have no pair here, so they are neither looked up nor
// stored.
Person personOf(const ParentFields& parent)
{
    return {parent.cedula,
            {{parent.name, personas::apellidos},
             {parent.nationality, personas::naciona},
             {parent.profession, personas::profesion},
             {parent.phone, personas::telefono},
             {parent.education, personas::nivel_e},
             {parent.email, personas::email},
             {parent.occupation, personas::ocupacion},
             {parent.workAddress, personas::lug_tra},
             {parent.workPhone, personas::tel_tra}}};
}

Person representativePerson()
{
    return {ced_repre,
            {{represe, personas::apellidos}, {tel_rep, personas::telefono}, {email, personas::email}}};
}

// Some fields of the base are narrower: its "ECUA" must not replace the "ECUATORIANA" that it came from.
void copyUnlessCutOff(const Record& from, const TextField& source, const Record& to, const TextField& target)
{
    const QString text = from[source];
    // The student's text is cut to the width of the base before comparing. At a width of 4,
    // "ECUATORIANA" becomes "ECUA", equals the base and stays; "PERUANA" becomes "PERU", differs
    // and is replaced.
    if (to[target].left(from.table().field(source.title())->width).trimmed() != text)
        to.set(target, text);
}

void lookUp(const Table& people, const Record& student, const Person& person)
{
    const QString number = student[person.number].trimmed();
    // A blank number finds nobody, so a record without a number is never taken for this person's.
    if (const Record known = number.isEmpty() ? Record{} : people.first(personas::cedula == number))
        for (const auto& [inStudent, inBase] : person.fields)
            copyUnlessCutOff(known, inBase, student, inStudent);
}

// Takes no lock and commits nothing itself: gatherFamilies holds one lock and one batch around all
// the calls.
void gather(const View& known, const Record& student, const Person& person)
{
    const QString number = student[person.number].trimmed();
    if (number.isEmpty())
        return;
    Record stored = known.find({number});
    if (!stored)
        stored = known.table().append([&](const Record& added) { added.set(personas::cedula, number); });
    // A later value replaces an earlier one. With students in ascending order of code, the last
    // one who has the field filled decides it, and within one student the representative comes
    // after the parents.
    for (const auto& [inStudent, inBase] : person.fields)
        if (!student.isBlank(inStudent))
            stored.set(inBase, student[inStudent].trimmed());
}

// The number is left out, because a look-up reads it but does not write it.
Fields fieldsOf(const Person& person)
{
    Fields fields;
    for (const auto& [inStudent, inBase] : person.fields)
        fields.push_back(inStudent);
    return fields;
}

void setRepresentative(const Record& student, const QString& name, const QString& number,
                       const QString& phone, const QString& address)
{
    student.set(represe, name);
    student.set(ced_repre, number);
    student.set(tel_rep, phone);
    student.set(email, address);
}

} // namespace

void lookUpParent(const Table& people, const Record& student, const ParentFields& parent)
{
    lookUp(people, student, personOf(parent));
}

Fields fieldsOfLookUp(const ParentFields& parent)
{
    return fieldsOf(personOf(parent));
}

Fields fieldsOfLookUp(Representative)
{
    return fieldsOf(representativePerson());
}

Fields fieldsOfTaking()
{
    // Has to match what takeRepresentative can write: the four fields of setRepresentative,
    // telefo3, and the billing that a parent brings.
    Fields fields{represe, ced_repre, tel_rep, email, telefo3};
    std::ranges::copy(billingFields(), std::back_inserter(fields));
    return fields;
}

Fields billingFields()
{
    return {ced_rep, nom_rep, dir_rep};
}

void lookUpRepresentative(const Table& people, const Record& student)
{
    lookUp(people, student, representativePerson());
}

void storeFamily(const Table& people, const Record& student)
{
    for (const Person& person : {personOf(father), personOf(mother), representativePerson()}) {
        if (student.isBlank(person.number))
            continue;
        // Each person is a change of his own. Unlike gather, this also writes blanks, so a field
        // emptied in the student's record is emptied in the base.
        storePerson(people, student[person.number].trimmed(), [&](const Record& stored) {
            for (const auto& [inStudent, inBase] : person.fields)
                stored.set(inBase, student[inStudent]);
        });
    }
}

void gatherFamilies(const Table& people, const Table& students, Progress& progress)
{
    const std::array family{personOf(father), personOf(mother), representativePerson()};
    const View byCode{students, {}, {num_mat}};
    // Held for the whole run, so that no other desktop adds a person between the search for his
    // number and the append.
    const TableLock lock{people};
    const View known{people, {}, {personas::cedula}};
    WriteBatch batch{people};
    for (int done = 0; const Record student : byCode) {
        progress.step(done++, byCode.size(),
                      [&] { return student[ced_pad] + u'-' + student[ced_mad] + u'-' + student[ced_repre]; });
        for (const Person& person : family)
            gather(known, student, person);
    }
    batch.commit();
}

bool copyRepresentative(const Record& student)
{
    // Grandparent (5) and Sibling (6) end in the default along with a blank, since the record has
    // no fields of their own to copy from.
    switch (const Relation relation{student[parentesco]}) {
    case Relation::Father:
    case Relation::Mother: {
        const ParentFields& parent = relation == Relation::Father ? father : mother;
        setRepresentative(student, student[parent.name], student[parent.cedula], student[parent.phone],
                          student[parent.email]);
        return true;
    }
    case Relation::Student:
        setRepresentative(student, fullName(student), student[cedula], student[tel_est], student[ema_e]);
        return true;
    // Name, number and email are emptied so that those of the previous representative do not
    // remain under the new relation.
    case Relation::Other: setRepresentative(student, "", "", student[telefo1], ""); return true;
    default: return false;
    }
}

bool takeRepresentative(const Record& student)
{
    if (!copyRepresentative(student))
        return false;
    // Comes after the copy, because it passes on the telephone that the copy has just set.
    student.set(telefo3, student[tel_rep]);
    // For the student himself or another person, the billing stays as it is.
    if (const Relation relation{student[parentesco]};
        relation == Relation::Father || relation == Relation::Mother)
        fillBilling(student);
    return true;
}

void fillBilling(const Record& student)
{
    // The tests for blanks below should see what is on file now, including what another desktop
    // has filled in.
    student.reload();
    const QString address = student[direcc1] + u' ' + student[dir_num] + u' ' + student[direcc2];
    // A blank house number would leave two spaces in the middle of the address; simplified() makes
    // them one and trims the ends.
    for (const auto& [field, text] : {std::pair{ced_rep, student[ced_repre]},
                                      {nom_rep, student[represe]},
                                      {dir_rep, address.simplified()}})
        if (student.isBlank(field))
            student.set(field, text);
}

} // namespace tavorin
