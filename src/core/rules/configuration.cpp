/*
 * Reads and writes the installation's settings as an INI file in the data folder through
 * QSettings. load starts from a default Configuration and overlays what the file holds; save
 * writes the same keys back, so both go through textKeys and fileIn. QSettings reports trouble by
 * its status and not by throwing, so each turns a bad status into an Error at its end.
 */
#include "core/rules/configuration.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/services/mail.h"

#include <QDir>
#include <QSettings>

namespace tavorin {
namespace {

// load and save both walk this table, so a new text setting needs one entry here. The port and the
// drives are not plain texts and are handled apart.
constexpr std::pair<const char*, QString Configuration::*> textKeys[]{
    {"soporte/correo", &Configuration::supportAddress},
    {"soporte/codigo", &Configuration::supportCode},
    {"proveedor/servidor", &Configuration::providerServer},
    {"proveedor/dominio", &Configuration::providerDomain},
    {"proveedor/certificado", &Configuration::trustedCertificate},
    {"web/sitio", &Configuration::webSite},
    {"web/descargas", &Configuration::downloadSite},
    {"web/comprobacion", &Configuration::connectionCheck},
};
constexpr auto portKey = "proveedor/puerto";
constexpr auto drivesGroup = "unidades";

QString fileIn(const QString& dataFolder)
{
    return files::resolve(dataFolder, Configuration::fileName);
}

} // namespace

// A relative certificate path counts from the data folder: "ca.pem" in /datos becomes
// /datos/ca.pem. A blank one stays blank.
Configuration Configuration::load(const QString& dataFolder)
{
    QSettings file{fileIn(dataFolder), QSettings::IniFormat};
    Configuration configuration;
    for (const auto& [key, text] : textKeys)
        configuration.*text = file.value(key, configuration.*text).toString().trimmed();
    configuration.providerPort = file.value(portKey, configuration.providerPort).toInt();
    if (!configuration.trustedCertificate.isEmpty())
        configuration.trustedCertificate =
            QDir{dataFolder}.absoluteFilePath(configuration.trustedCertificate);

    // From here on each key is looked up inside the group, so the settings outside it have to be
    // read first.
    file.beginGroup(drivesGroup);
    for (const QString& letter : file.childKeys())
        if (letter.size() == 1)
            configuration.drives[letter.front().toUpper()] = file.value(letter).toString();
    if (file.status() != QSettings::NoError)
        throw Error{"No se puede leer " + file.fileName(), ErrorCode::BadFile};
    return configuration;
}

void Configuration::save(const QString& dataFolder) const
{
    QSettings file{fileIn(dataFolder), QSettings::IniFormat};
    for (const auto& [key, text] : textKeys)
        file.setValue(key, this->*text);
    file.setValue(portKey, providerPort);

    file.beginGroup(drivesGroup);
    file.remove("");
    for (const auto [letter, folder] : drives.asKeyValueRange())
        file.setValue(QString{letter}, folder);
    // Forces the write now, so that the status tells whether it worked.
    file.sync();
    if (file.status() != QSettings::NoError)
        throw Error{"No se pudo escribir " + file.fileName(), ErrorCode::InputOutput};
}

void writeDefaultConfiguration(const QString& dataFolder)
{
    if (!files::exists(fileIn(dataFolder)))
        Configuration{}.save(dataFolder);
}

bool IsInterNetActive(const Configuration& configuration, const QString& address)
{
    return canConnect(address.trimmed().isEmpty() ? configuration.connectionCheck : address);
}

} // namespace tavorin
