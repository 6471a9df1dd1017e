#pragma once

#include "platform/tables/record.h"

#include <QStringList>

#include <random>

namespace tavorin {

// The same throws on every machine, which the standard distributions do not promise.
class Dice {
public:
    int between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1U)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    const QString& oneOf(const QStringList& texts)
    {
        return texts[between(0, static_cast<int>(texts.size()) - 1)];
    }

private:
    std::mt19937 engine_;
};

// Makes up the people of the sample school. Their identity numbers have a sound check digit, but
// begin with a province that does not exist.
class SamplePeople {
public:
    void describeTeacher(const Record& teacher);

    // His names, home and family, with father and mother appended to `parents`.
    void describeStudent(const Record& student, int birthYear, const Table& parents);

private:
    struct Person {
        QString surnames;
        QString names;
        QString cedula;
        QString phone;
        QString email;
    };
    struct ParentFields;

    Person person(bool female, const QString& firstSurname, const QString& secondSurname);
    Person adult(bool female);
    void describeHome(const Record& student);
    void describeParent(const Record& student, const ParentFields& fields, const Person& parent,
                        const Table& parents);

    Dice dice_;
    int count_ = 0;
};

} // namespace tavorin
