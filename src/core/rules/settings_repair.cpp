#include "core/rules/course.h"
#include "core/rules/settings.h"

namespace tavorin {
namespace {

void reset(Settings& settings, const auto&... some)
{
    (settings.setValue(some, some.preset), ...);
}

// Whatever the run made of these, they start afresh where the file does not name them.
void giveOpeningValues(Settings& settings)
{
    reset(settings, it::nombre1, it::rec_p, it::dec, it::alto, it::ancho, it::gradeLevels.back().from);
    for (const QString& course : coursesBetween("B1", "D3"))
        reset(settings, it::ofCourse(course)->longName);
    for (const it::GradeLevel& level : it::gradeLevels)
        reset(settings, level.abbreviation);
    for (const TextSetting& name : it::criterionNames)
        reset(settings, name);
    settings.set(it::projectBands[0].letter, "");
    settings.set(it::initialLevels[0].code, "");
}

// The ministry's scale since 2015. The defaults keep the earlier one for files that never had any.
void repairProjectBands(Settings& settings)
{
    constexpr std::array letters{"EX", "MB", "B", "R", "ERR"};
    constexpr std::array meanings{"EXCELENTE", "MUY BUENA", "BUENA", "REGULAR", "ERROR"};
    constexpr std::array from{9_grade, 8_grade, 7_grade, 6_grade, 0.01_grade};
    constexpr std::array to{10_grade, 8.99_grade, 7.99_grade, 6.99_grade, 5.99_grade};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const it::ProjectBand& band = it::projectBands[i];
        settings.set(band.letter, letters[i]);
        settings.set(band.meaning, meanings[i]);
        settings.set(band.from, from[i]);
        settings.set(band.to, to[i]);
    }
}

void repairInitialLevels(Settings& settings)
{
    constexpr std::array codes{"AD", "EP", "IN"};
    constexpr std::array names{"ADQUIRIDA", "EN PROCESO", "INICIADA"};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const it::InitialLevel& level = it::initialLevels[i];
        settings.set(level.code, codes[i]);
        settings.set(level.name, names[i]);
        reset(settings, *level.description);
    }
}

void refillEmptyGroups(Settings& settings)
{
    const auto isEmpty = [&](const TextSetting& setting) { return settings[setting].isEmpty(); };
    if (isEmpty(it::behaviourLevels[0].description))
        for (const it::BehaviourLevel& level : it::behaviourLevels)
            reset(settings, level.description);
    if (isEmpty(it::email))
        settings.set(it::e_pto, "465");
    if (isEmpty(it::projectBands[0].description))
        for (const it::ProjectBand& band : it::projectBands)
            settings.set(band.description, QString{band.description.preset}.trimmed());
    if (isEmpty(it::projectBands[0].letter))
        repairProjectBands(settings);
    if (isEmpty(it::initialLevels[0].code))
        repairInitialLevels(settings);
}

} // namespace

void restoreAndRepair(Settings& settings, const DataFolder& folder)
{
    giveOpeningValues(settings);
    settings.restore(folder);
    if (settings[it::gradeLevels[0].abbreviation].isEmpty()) {
        for (const it::GradeLevel& level : it::gradeLevels)
            reset(settings, level.abbreviation, level.description);
        settings.save(folder);
    }
    refillEmptyGroups(settings);
}

Settings settingsOfNewSchool()
{
    Settings settings;
    giveOpeningValues(settings);
    refillEmptyGroups(settings);
    return settings;
}

} // namespace tavorin
