#pragma once

#include "core/screens/zip_messages.h"
#include "exchange/rules/package.h"
#include "platform/forms/controls.h"
#include "platform/forms/layout.h"

// The steps of building and reading packages that speak to the user.
namespace tavorin {

void tellUser(Ui& ui, const QString& text, Tone tone);
Tell tellOf(Run& run);

// The package folder on the drive of a typed letter, after the check that the drive has room for it.
// Nothing, after saying why, when it has not.
std::optional<DriveFolder> packageDrive(Run& run, const QString& letter, const QString& folder,
                                        std::chrono::milliseconds notice);

// The period buttons of the packages, "Parcial 1" .. "Exámen", with none chosen at first: the period
// stays one of no partial until the user chooses.
inline constexpr Period noPeriodYet{Quimestre::First, 0};
Items packagePeriodButtons(Period& chosen, bool withExams);

// Asks before an old package is replaced, and backs it up. Declined closes the sender.
enum class Prepared { Ready, Declined, Failed };
Prepared prepareDriveFolder(Run& run, const DriveFolder& drive, const QString& question,
                            const QString& marker, const std::function<QString()>& backupName);

// The files of the data folder that every package copies.
bool sourcesAreThere(Run& run);

// Copies the staged package into its folder, between what the teacher's program needs; gives the
// names of those support files that the school has not put in place.
QStringList deliverPackage(Run& run, const QString& staged, const QString& folder,
                           const std::vector<SupportFile>& before, const std::vector<SupportFile>& after);
QString withMissing(const QString& notice, const QStringList& missing);

// The box for the path of a received zip, with its "buscar".
Item zipChooser(Run& run, QString& path, const QString& caption, const QString& kind);

// A received zip, unpacked and told of on the main window. Nothing, after saying why, when it could not be.
std::unique_ptr<UnpackedZip> unpackReceived(Run& run, const QString& zip, bool blanksAllowed = false);

// The folder of a mailed package and its zip beside it, in the scratch files: made empty, and gone,
// both, when this object goes.
class MailFolder {
public:
    MailFolder(const Run& run, const QString& name);
    ~MailFolder();
    MailFolder(const MailFolder&) = delete;
    QString folder() const { return folder_; }
    QString zip() const { return folder_ + ".zip"; }

private:
    QString folder_;
};

} // namespace tavorin
