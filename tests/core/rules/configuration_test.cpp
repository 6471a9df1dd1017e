/*
 * Writes tavorin.conf with its defaults, edits it and loads it, to show that a second write leaves
 * the edited file alone.
 */
#include "core/rules/configuration.h"

#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "support/printers.h"

namespace tavorin {
namespace {

TEST(Configuration, AnEditedFileHoldsOverTheDefaultsAndIsNeverReplaced)
{
    const TemporaryFolder folder;
    writeDefaultConfiguration(folder.path());
    const QString file = folder.path("tavorin.conf");
    EXPECT_TRUE(files::read(file).contains("correo=soporte@tavorin.example"));

    // Names only three entries, so the support code below has to come from the defaults. The
    // certificate has a relative path, which is resolved against the folder, and the drive letter
    // is lower case but found as E.
    files::write(file, "[proveedor]\npuerto=2465\ncertificado=propio.pem\n[unidades]\ne=/srv/copias\n");
    writeDefaultConfiguration(folder.path());
    const Configuration configuration = Configuration::load(folder.path());
    EXPECT_EQ(configuration.providerPort, 2465);
    EXPECT_EQ(configuration.trustedCertificate, folder.path("propio.pem"));
    EXPECT_EQ(configuration.drives.value(u'E'), "/srv/copias");
    EXPECT_EQ(configuration.supportCode, "KVDT");
}

} // namespace
} // namespace tavorin
