#include "maintenance/screens/photos.h"

#include "core/rules/tables/students.h"
#include "core/screens/school_controls.h"
#include "core/screens/spreadsheets.h"
#include "maintenance/rules/photo_copy.h"
#include "maintenance/screens/closing.h"
#include "platform/base/files.h"
#include "platform/forms/form.h"
#include "platform/services/drives.h"

namespace tavorin {
namespace {

constexpr TextField driveLetter{"desti", 1, "!"};

const QStringList photoCourses{"P2", "P3", "P4", "P5", "P6", "P7", "B1", "B2", "B3", "D1", "D2", "D3"};

// Nothing goes into a path that the user typed or a table holds unless it is a plain name.
bool refusesUnsafe(Ui& ui, const QStringList& parts)
{
    for (const QString& part : parts)
        if (!part.isEmpty() && !isSafePathPart(part)) {
            ui.stop("No se puede usar en una carpeta: " + part);
            return true;
        }
    return false;
}

bool copyToDrive(Run& run, const Context& chosen, const QString& desti)
{
    const QString course = chosen.cu_aux.trimmed();
    const QString parallel = chosen.pa_aux.trimmed();
    if (refusesUnsafe(run.ui, {desti, course, parallel}))
        return false;
    const View students = photoClass(run, course, parallel);
    QStringList codes;
    for (const Record student : students)
        codes << student[estno::num_mat];
    if (refusesUnsafe(run.ui, codes))
        return false;

    const auto drive = findDrive(desti, run.configuration.drives);
    const qint64 free = drive ? drive->freeBytes() : -1;
    if (free < roomForPhotos) {
        run.ui.stop("Lo siento, pero no hay suficiente espacio libre\n" + QString::number(free));
        return false;
    }
    run.ui.inform("Comprobando espacio Libre\n" + QString::number(free) + "\nOk.", 300ms);

    const QString folder = files::resolve(drive->root, classFolderName(course, parallel));
    files::makeFolder(folder);
    clearAttributes(folder);
    for (const QString& code : codes)
        if (const auto photo = photoFile(run, code)) {
            const QString target = files::resolve(folder, code + ".jpg");
            run.ui.notice("Copiando: " + *photo + " a " + target);
            files::copy(*photo, target);
        }
    run.ui.inform("Copiado las fotos existentes", 2s);
    return true;
}

} // namespace

void copia_foto(Run& run)
{
    Context chosen = run.context;
    chosen.cu_aux = "B1";
    chosen.pa_aux = "A";
    QString desti = "C";
    Form form{run.ui, "copia_foto", "Copiar Fotos a Memoria / Excel"};
    form.onClose([&] { run.context = chosen; });
    const Box parallel = box("Paralelo:", {chosen.pa_aux, TextField{"pa_aux", 1, "!"}});
    const Choice course = Choice{chosen.cu_aux}.onChoose(parallel.focusing());
    const auto sheet = [&] {
        if (showWorkbook(run, idCardSheet(run, chosen.cu_aux.trimmed(), chosen.pa_aux.trimmed()), "carnet"))
            form.close();
    };
    form.show(
        Column{Row{box("Grado/Curso:", {chosen.cu_aux, TextField{"cu_aux", 2, "!9"}}), parallel, stretch},
               coursePicker(course, photoCourses, {{"P3", "3er. (P3)"}}),
               Row{box("Unidad USB:", {desti, driveLetter}), stretch},
               Row{button("Cargar", [&] { copyToDrive(run, chosen, desti); }).primary(),
                   button("Enviar Foto a Excel", sheet), stretch, closeButton()}});
}

void acceso(Run& run)
{
    Form& form = Form::modeless(run.ui, "acceso", "Crear Acceso Directo");
    form.show(Column{label("Este proceso crea un acceso directo en el escritorio bajo la carpeta TAVORIN"),
                     Row{stretch,
                         button("Crear " + run.settings[it::anolec] + ".lnk",
                                [&run, &form] {
                                    createShortcut(run);
                                    form.close();
                                })
                             .primary(),
                         stretch}});
}

} // namespace tavorin
