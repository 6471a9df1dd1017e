#pragma once

#include "core/rules/institution.h"

#include <unordered_map>

namespace tavorin {

class DataFolder;
class MemoryFile;
class SecretKey;

// The settings in force. A change holds at once, and reaches the file only by `save`.
class Settings {
public:
    static constexpr auto fileName = "G_INSTIT.mem";

    // Teachers' programs read the file too, so it_e_puer stays in it, blank, beside this entry.
    static constexpr auto sealedPasswordName = "it_e_sello";

    Settings(); // every setting at its default

    // Text comes without its trailing blanks, as from a record; `value` gives it as it is stored.
    template <class T>
    T operator[](const Setting<T>& setting) const
    {
        if constexpr (std::is_same_v<T, QString>)
            return text(setting);
        else
            return value(setting).template as<T>();
    }

    template <class T>
    void set(const Setting<T>& setting, const std::type_identity_t<T>& value)
    {
        setValue(setting, Value{value});
    }

    bool isYes(const YesNoSetting& setting) const { return text(setting) == u"SI"; }

    Value value(const AnyField& setting) const;
    void setValue(const AnyField& setting, const Value& value);

    // For layouts, by the whole name: "it_nombre". The mail password is not among them.
    static QStringList names();
    std::optional<Value> find(const QString& name) const;

    // The calendar years of the school year. The first names its folder.
    QString firstYear() const { return text(it::anolec).left(4); }
    QString secondYear() const { return text(it::anolec).mid(5, 4); }

    // Settings that the file does not name keep their values. `restore` also seals a mail password
    // that it finds in the clear; `take` is for a copy from elsewhere, and ignores the password.
    void restore(const DataFolder& folder);
    void take(const MemoryFile& file);

    void save(const DataFolder& folder) const;

private:
    QString text(const AnyField& setting) const;

    std::unordered_map<std::uint64_t, Value> values_;
};

// What "Institución Datos" does before it shows the form: restores the file, and refills the scales
// that it lacks or holds empty.
void restoreAndRepair(Settings& settings, const DataFolder& folder);

Settings settingsOfNewSchool(); // the defaults with those repairs

// Seals the mail passwords of a data folder. No backup, mail or package may carry this file.
inline constexpr auto keyFileName = "tavorin.key";
SecretKey secretKeyOf(const DataFolder& folder);

} // namespace tavorin
