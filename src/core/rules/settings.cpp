/*
 * Keeps the settings in memory by field key, starting from their presets, and exchanges them with
 * a settings file in the data folder. The mail password takes a path of its own: names, find and
 * take leave it out, and restore and save handle it through its sealed entry. The other settings
 * go to the file under their titles.
 */
#include "core/rules/settings.h"

#include "platform/base/error.h"
#include "platform/services/secrets.h"
#include "platform/tables/data_folder.h"
#include "platform/tables/memory_file.h"

namespace tavorin {
namespace {

bool isPassword(const AnyField& setting)
{
    return setting.key == it::e_puer.key;
}

// Blanks the clear entry and writes the sealed one, so the file does not keep both. An empty
// password is stored as empty text, not sealed.
void storePassword(MemoryFile& file, const QString& password, const DataFolder& folder)
{
    file.set(it::e_puer.title(), "");
    file.set(Settings::sealedPasswordName,
             password.isEmpty() ? QString{} : secretKeyOf(folder).seal(password));
}

} // namespace

Settings::Settings()
{
    // Gives each preset setting an entry, which value and setValue rely on: both throw for a key
    // that is missing.
    for (const auto& [setting, preset] : it::presets())
        values_[setting->key] = preset;
}

Value Settings::value(const AnyField& setting) const
{
    const auto found = values_.find(setting.key);
    if (found == values_.end())
        throw Error{"No existe la configuración " + setting.title(), ErrorCode::UnknownField};
    return found->second;
}

void Settings::setValue(const AnyField& setting, const Value& value)
{
    // The value is converted to the kind that the setting declares, whatever kind the caller
    // passed.
    values_.at(setting.key) = setting.type == FieldType::Text ? Value{value.text()} : Value{value.number()};
}

QString Settings::text(const AnyField& setting) const
{
    QString text = value(setting).text();
    // Only trailing blanks go; leading ones stay, and value still returns the text in full.
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QStringList Settings::names()
{
    QStringList names;
    for (const it::Preset& preset : it::presets())
        if (!isPassword(*preset.setting))
            names += preset.setting->title();
    return names;
}

std::optional<Value> Settings::find(const QString& name) const
{
    const auto found = values_.find(fieldKey(name.toStdString()));
    // The password is answered like an unknown name, so code that goes by name cannot read it.
    if (found == values_.end() || found->first == it::e_puer.key)
        return std::nullopt;
    return found->second;
}

void Settings::take(const MemoryFile& file)
{
    // Files of earlier versions hold a number in it_i1: a value of the wrong kind gives the default.
    for (const auto& [setting, preset] : it::presets())
        if (const auto stored = file.find(setting->title()); stored && !isPassword(*setting))
            values_[setting->key] = stored->kind() == preset.kind() ? *stored : preset;
}

void Settings::restore(const DataFolder& folder)
{
    MemoryFile file = MemoryFile::load(folder.path(fileName));
    take(file);
    // A password found in clear is taken over, sealed and saved at once, so the next restore goes
    // through the sealed entry. One that cannot be unsealed becomes empty.
    if (const auto clear = file.find(it::e_puer.title()); clear && !clear->isBlank()) {
        setValue(it::e_puer, *clear);
        storePassword(file, text(it::e_puer), folder);
        file.save(folder.path(fileName));
    } else if (const auto sealed = file.find(sealedPasswordName)) {
        set(it::e_puer, secretKeyOf(folder).unseal(sealed->text()).value_or(QString{}));
    }
}

void Settings::save(const DataFolder& folder) const
{
    // The fee program keeps entries of its own in the file.
    MemoryFile file = folder.has(fileName) ? MemoryFile::load(folder.path(fileName)) : MemoryFile{};
    for (const QString& name : names()) {
        // A fee that nobody has set is not a fee of 0, which enrolment would give to the students.
        if (const Value value = *find(name); !name.startsWith(u"it_dp_") || !value.isBlank())
            file.set(name, value);
    }
    storePassword(file, text(it::e_puer), folder);
    file.save(folder.path(fileName));
}

// Sealing and unsealing both get their key here, so a password can be read back only with the same
// key file.
SecretKey secretKeyOf(const DataFolder& folder)
{
    return SecretKey{folder.path(keyFileName)};
}

} // namespace tavorin
