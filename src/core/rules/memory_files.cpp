/*
 * Loads and saves small groups of named values in the memory files of a folder, and writes the
 * login marker. Loading and saving share one eachValue() per type, so the two directions cannot
 * disagree on a name.
 */
#include "core/rules/memory_files.h"

#include "platform/base/files.h"
#include "platform/tables/memory_file.h"

namespace tavorin {
namespace {

// Each of these calls `visit` with the name and the member of every value of a file.
void eachValue(FolioCounters& counters, const auto& visit)
{
    visit("fol1", counters.fol1);
    visit("fol2", counters.fol2);
    visit("fol3", counters.fol3);
    visit("fol4", counters.fol4);
}

// The first band uses li_pr_a for its label, li_pr_a1 and li_pr_a2 for its bounds. There must be
// as many letters as bands, since the pointer moves on with each band.
void eachValue(PerformanceBands& all, const auto& visit)
{
    const char* letter = "apcmo";
    for (auto& [label, from, to] : all.bands) {
        const QString name = QString{"li_pr_"} + *letter++;
        visit(name, label);
        visit(name + u'1', from);
        visit(name + u'2', to);
    }
}

// Takes a copy because eachValue() needs a changeable object, while save() is const. An existing
// file is loaded first, or the names that others keep in it would be lost.
template <class Values>
void saveValues(Values values, const QString& folder)
{
    const QString path = files::resolve(folder, Values::fileName);
    MemoryFile file = files::exists(path) ? MemoryFile::load(path) : MemoryFile{};
    eachValue(values, [&](const QString& name, const Value& value) { file.set(name, value); });
    file.save(path);
}

template <class Values>
Values loadValues(const QString& folder)
{
    Values values;
    const QString path = files::resolve(folder, Values::fileName);
    // Writes the defaults, so that the load below finds a file.
    if (!files::exists(path))
        values.save(folder);
    const MemoryFile file = MemoryFile::load(path);
    eachValue(values, [&]<class T>(const QString& name, T& member) {
        // A name that the file lacks leaves the member at its default.
        member = file.find(name).value_or(member).template as<T>();
    });
    return values;
}

} // namespace

FolioCounters FolioCounters::load(const QString& folder)
{
    return loadValues<FolioCounters>(folder);
}

void FolioCounters::save(const QString& folder) const
{
    saveValues(*this, folder);
}

PerformanceBands PerformanceBands::load(const QString& folder)
{
    return loadValues<PerformanceBands>(folder);
}

void PerformanceBands::save(const QString& folder) const
{
    saveValues(*this, folder);
}

QString loginMarkerPath(const QString& folder, const QString& initials)
{
    // Initials have four characters at most, so they cannot spell the name of another memory file.
    return files::resolve(folder, files::plainName(initials.left(4)) + ".mem");
}

// Starts from an empty MemoryFile, unlike saveValues(), so nothing of an earlier marker is carried
// over.
void writeLoginMarker(const QString& folder, const QString& initials, const QDateTime& since)
{
    MemoryFile marker;
    marker.set("hoy_fec", since.date());
    marker.set("hoy_hor", since.toString("HH:mm:ss"));
    marker.save(loginMarkerPath(folder, initials));
}

} // namespace tavorin
