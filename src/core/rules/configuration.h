#pragma once

#include "platform/services/drives.h"

namespace tavorin {

// What whoever installs the program decides, and its users do not edit. It is kept in the data
// folder as tavorin.conf; a value that the file lacks keeps its default.
struct Configuration {
    static constexpr auto fileName = "tavorin.conf";

    QString supportAddress = "soporte@tavorin.example";
    QString supportCode = "KVDT"; // the initials that switch on the support mode

    // The provider of the users' own mail accounts.
    QString providerServer = "smtp.correo.example";
    int providerPort = 465;
    QString providerDomain = "correo.example";
    QString trustedCertificate; // a PEM file, for a mail server that no public authority vouches for

    QString webSite = "https://www.tavorin.example";
    QString downloadSite = "https://descargas.tavorin.example";
    QString connectionCheck = "https://www.tavorin.example";

    FixedLetters drives;

    static Configuration load(const QString& dataFolder);
    void save(const QString& dataFolder) const;
};

// Writes the file with its placeholders unless the folder has one.
void writeDefaultConfiguration(const QString& dataFolder);

// Whether `address`, or else the configured one, can be reached.
bool IsInterNetActive(const Configuration& configuration, const QString& address = {});

} // namespace tavorin
