/*
 * Shows a dialog of three pages that packs files into a zip archive or unpacks one. The options,
 * the comment and the password are bound straight to the fields of a single Zip object, so they
 * are in place when a button starts the work. The paths to include and to leave out stand in two
 * lists of their own and reach that object only when packing starts, and the archive's path
 * follows just before the operation runs. Packing and unpacking end in the same method, which
 * reports a refusal, an error or the number of files.
 */
#include "core/screens/zip_manager.h"

#include "core/screens/zip_messages.h"
#include "platform/base/files.h"
#include "platform/forms/form.h"

namespace tavorin {
namespace {

// One limit for the boxes and for the column of the lists, so that a pattern typed in a box also
// fits its row.
constexpr int longestPath = 1024;
constexpr TextField listedPath{"archivo", longestPath};
constexpr BoolField selected{"marca"};
constexpr auto zipFilter = "Archivos zip (*.zip *.ZIP)";

Box pathBox(const QString& caption, QString& path, std::string_view name)
{
    return box(caption, {path, TextField{name, longestPath}}).width(45).wide();
}

ListRows numberedList(std::vector<ListRow> rows)
{
    // The rows move into the function and are copied out at each call, so that it can be called
    // repeatedly.
    return [rows = std::move(rows)] { return rows; };
}

// The files and patterns to include, or those to leave out.
class PathList {
public:
    explicit PathList(Run& run) : run_{run} {}

    // The buttons act through `this`, so the list has to outlive the form that shows them. `name`
    // keeps the two groups apart: "incluir" gives the button "incluir_archivo", "excluir" gives
    // "excluir_archivo".
    Item group(const QString& title, const QString& name)
    {
        return Group{title,
                     grid(rows_, {column("", selected).checkBox(), column("Archivo", listedPath).width(32)})
                         .visibleRows(5)
                         .named(name),
                     Row{button("Archivo", [this] { addFile(); }).named(name + "_archivo"),
                         button("Carpeta", [this] { addFolder(); }).named(name + "_carpeta"),
                         button("Quitar", [this] { remove(true); }).named(name + "_quitar"),
                         button("Vaciar", [this] { remove(false); }).named(name + "_vaciar")}};
    }

    void passTo(Zip& zip, const QString& option)
    {
        // A refused path gets a message of its own and the loop goes on: one refusal among five
        // paths still leaves the other four to be handed over.
        for (const Record& row : rows_)
            if (const auto refusal = zip.Agregar(row[listedPath], option))
                showRefusal(run_.ui, *refusal);
    }

private:
    void add(const QString& path)
    {
        table_.append([&](const Record& row) { row.set(listedPath, path); });
    }

    void addFile()
    {
        if (const auto file = run_.ui.chooseFile("Agregar archivo", run_.folder.path(), "Todos (*)"))
            add(*file);
    }

    void addFolder()
    {
        const auto folder = run_.ui.chooseFolder("Agregar carpeta", run_.folder.path());
        if (!folder)
            return;
        QString pattern = *folder + "/*.*";
        Form form{run_.ui, "filtro_archivos", "Filtro de archivos"};
        form.show(
            Column{pathBox("Agregar archivos que contengan", pattern, "filtro"),
                   Row{stretch, closeButton("Aceptar", [&] { add(pattern); }), closeButton("Cancelar")}});
    }

    void remove(bool onlySelected)
    {
        // Record numbers start at 1. With rows 1 and 3 of four ticked, "Quitar" marks those two
        // and "Vaciar" marks all four.
        for (int number = 1; number <= table_.recordCount(); ++number)
            if (const Record row = table_.record(number); row[selected] || !onlySelected)
                row.markDeleted();
    }

    Run& run_;
    // Has to stand before `rows_`, which is built on it: members are initialised in the order of
    // their declaration.
    Table table_ = Table::inMemory({selected, listedPath});
    View rows_{table_};
};

class ZipManager {
public:
    explicit ZipManager(Run& run) : run_{run}, included_{run}, excluded_{run}
    {
        Zip1.baseFolder = run.folder.path();
        // The row "Preguntar antes" of the options page, so that the dialog starts with asking.
        Zip1.Sobrescribir = 10;
        Zip1.askToOverwrite = [&run](const QString& path) {
            return run.ui.ask("Sobrescribir " + path + " ?");
        };
    }

    void show()
    {
        Form form{run_.ui, "interface", "Gestor de respaldo en Zip"};
        form.show(Column{Tabs{{"Compresión", packingPage()},
                              {"Descompresión", unpackingPage()},
                              {"Opciones", optionsPage()}},
                         Row{button("Comprimir", [this] { pack(); }),
                             button("Descomprimir", [this] { unpack(); }), stretch, closeButton("Cerrar")}});
    }

private:
    Item packingPage()
    {
        const auto browse = [this] {
            // A cancelled choice gives no value, and the box then keeps the path it had.
            target_ = run_.ui.chooseNewFile("Archivo zip de destino", run_.folder.path(), zipFilter)
                          .value_or(target_);
        };
        // Two password boxes edit the same text, and `passwordInClear_` decides which of them is
        // seen. Ticking the check box therefore swaps the boxes without losing what was typed.
        return Column{
            Row{pathBox("Archivo zip de destino", target_, "destino"),
                button("buscar", browse).named("buscar_destino")},
            Row{included_.group("Archivos a incluir", "incluir"),
                excluded_.group("Archivos a excluir", "excluir")},
            Row{textArea("Comentario", {Zip1.Comentario, TextField{"comentario", 4000}}, 45, 2),
                button("Cargar", [this] { loadComment(); })},
            Row{passwordBox("clave_comprimir").password().shownIf([this] { return !passwordInClear_; }),
                passwordBox("clave_visible").shownIf([this] { return passwordInClear_; }),
                checkBox("Mostrar contraseña", {passwordInClear_}), stretch}};
    }

    Item unpackingPage()
    {
        const auto browseSource = [this] {
            source_ =
                run_.ui.chooseFile("Archivo zip de origen", run_.folder.path(), zipFilter).value_or(source_);
        };
        const auto browseFolder = [this] {
            if (const auto folder = run_.ui.chooseFolder("Carpeta de destino", run_.folder.path()))
                Zip1.DirectorioDestino = *folder;
        };
        return Column{Row{pathBox("Archivo zip de origen", source_, "origen"),
                          button("buscar", browseSource).named("buscar_origen")},
                      Row{pathBox("Carpeta de destino", Zip1.DirectorioDestino, "carpeta"),
                          button("buscar", browseFolder).named("buscar_carpeta")},
                      passwordBox("clave_descomprimir").password(), stretch};
    }

    Item optionsPage()
    {
        // The number of each row is what the Zip object stores, the caption is what the user
        // reads; a new row needs a number that the zip class knows.
        return Column{
            dropDown("Método", {Zip1.Compresion},
                     numberedList({{3, {"La mejor"}}, {2, {"Normal"}}, {1, {"Minima"}}, {0, {"Ninguna"}}})),
            dropDown("Sobrescribir", {Zip1.Sobrescribir},
                     numberedList({{10, {"Preguntar antes"}},
                                   {11, {"Siempre sobrescribir"}},
                                   {12, {"Nunca sobrescribir"}}})),
            checkBox("Incluir subdirectorio", {Zip1.Subdirectorios}),
            checkBox("Restaurar estructura", {Zip1.RestaurarEstructura}),
            checkBox("Incluir archivos ocultos", {Zip1.IncluirArchivosOcultos}),
            checkBox("Incluir archivos de solo lectura", {Zip1.IncluirArchivosSoloLectura}),
            checkBox("Incluir archivos del sistema", {Zip1.IncluirArchivosDelSistema}),
            checkBox("Guardar entradas de carpetas", {Zip1.EntrarDirectorio}).enabled(false),
            checkBox("Guardar entradas de carpetas vacías", {Zip1.EntrarDirectorioVacio}).enabled(false),
            stretch};
    }

    // Its boxes on both pages are bound to one field: a password typed for packing is also the one
    // used for unpacking.
    Box passwordBox(std::string_view name)
    {
        return box("Contraseña", {Zip1.Contraseña, TextField{name, 24}});
    }

    void loadComment()
    {
        // Replaces whatever the comment box held. The text is read as UTF-8 and put in lower case,
        // so " Copia FINAL " arrives as "copia final".
        if (const auto file = run_.ui.chooseFile("Comentario", run_.folder.path(), "Textos (*.txt)"))
            Zip1.Comentario = QString::fromUtf8(files::read(*file)).trimmed().toLower();
    }

    void pack()
    {
        if (target_.trimmed().isEmpty())
            return showRefusal(run_.ui, {"No ha definido un nombre de archivo para el Zip", "Nombre?"});
        announce("respando");
        // The Zip object lives as long as the dialog. Without emptying both lists, a second
        // packing would add to the paths of the first, including those since removed from the
        // grids.
        Zip1.ArchivosIncluir.clear();
        Zip1.ArchivosExcluir.clear();
        included_.passTo(Zip1, "+");
        excluded_.passTo(Zip1, "-");
        work(target_, &Zip::Comprimir);
    }

    void unpack()
    {
        if (source_.trimmed().isEmpty())
            return showRefusal(run_.ui, {"No ha definido ningun archivo Zip", "Archivo?"});
        announce("descompresión");
        work(source_, &Zip::Descomprimir);
    }

    void announce(const QString& process)
    {
        run_.ui.prompt({.text = "A continuación se inicia el proceso de " + process
                                + ", esta tarea puede tardar varios minutos",
                        .icon = Icon::Information,
                        .title = "Inicio"});
    }

    // The operation is const and takes no arguments, so whatever it needs must be in `Zip1`
    // beforehand. It can fail in two ways: a refusal inside the result, shown with its own text
    // and title, or a thrown Error, caught here so that the dialog stays open.
    void work(const QString& archive, ZipResult (Zip::*operation)() const)
    {
        // Set at each run, since the two pages keep separate paths and either may have been used
        // last.
        Zip1.ArchivoZip = archive;
        try {
            const ZipResult result = (Zip1.*operation)();
            if (result.refusal)
                return showRefusal(run_.ui, *result.refusal);
            run_.ui.prompt({.text = run_.now().toString("'TERMINADO' dd/MM/yyyy HH:mm:ss")
                                    + QString{"\nProcesados %1 archivos"}.arg(result.files),
                            .icon = Icon::Information,
                            .title = "Terminado"});
        } catch (const Error& error) {
            run_.ui.stop(error.message());
        }
    }

    Run& run_;
    Zip Zip1;
    PathList included_;
    PathList excluded_;
    QString target_;
    QString source_;
    bool passwordInClear_ = false;
};

} // namespace

void interface(Run& run)
{
    // The temporary lives until `show` returns, which the form needs because its controls refer to
    // the manager's members.
    ZipManager{run}.show();
}

} // namespace tavorin
