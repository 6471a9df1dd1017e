/*
 * Builds the tree of the main menu, with its titles, bars, nested pop-ups and separators, and
 * attaches to many of them a rule on the user's rights. mainMenu() is the way in; it calls one
 * function for each pop-up, and some of these nest further, as LISTADOS holds MINISTERIO and
 * Estadistica. Rules are stored as function pointers and not called while the tree is built, so
 * the tree is the same whoever is logged in.
 */
#include "core/rules/menu.h"

namespace tavorin {
namespace {

using Bars = std::vector<MenuItem>;
using Rule = bool (*)(const MenuRights&);

// Tested apart from the kind of account, so passing this rule says nothing about passing `office`.
// The lambdas capture nothing, which is what lets them convert to the pointer type Rule.
constexpr Rule general = [](const MenuRights& user) { return user.clave_gen; };
constexpr Rule administrator = [](const MenuRights& user) {
    return user.clave_tip == AccountKind::Administrator;
};
// Includes the administrator, so a bar for the office needs no second test. Inspectors and rectors
// fail it, even with clave_gen set.
constexpr Rule office = [](const MenuRights& user) {
    return administrator(user) || user.clave_tip == AccountKind::Secretary;
};
constexpr Rule inspector = [](const MenuRights& user) { return user.clave_tip == AccountKind::Inspector; };
constexpr Rule rector = [](const MenuRights& user) { return user.clave_tip == AccountKind::Rector; };
// Asks nothing about the account itself, as MenuRights also carries the state of the year.
constexpr Rule yearOpen = [](const MenuRights& user) { return user.yearOpen; };

// Joins two rules into a function that can serve as a Rule again. They are template arguments
// because a plain function pointer cannot carry captured data. The arguments must be named
// constants with static storage, such as `general`. either<general, rector> passes for a rector
// without clave_gen.
template <const Rule& a, const Rule& b>
bool either(const MenuRights& user)
{
    return a(user) || b(user);
}

// Narrows a rule to the open year: an administrator passes `office`, but fails whileOpen<office>
// once yearOpen is false.
template <const Rule& rule>
bool whileOpen(const MenuRights& user)
{
    return rule(user) && user.yearOpen;
}

// Needs a name of its own because whileOpen takes a reference to a Rule variable, and
// either<office, inspector> by itself is a function.
constexpr Rule officeOrInspector = either<office, inspector>;

// A default item with nothing set. Each list takes a copy, so one constant serves them all.
const MenuItem separator;

// Sets an entry and no bars, the reverse of popUp(). Without a third argument the condition stays
// null, and the item has no rule of its own. The designated initialisers have to keep the order in
// which MenuItem declares its members.
MenuItem bar(const QString& prompt, Entry entry, Rule condition = nullptr)
{
    return {.prompt = prompt, .condition = condition, .entry = entry};
}

MenuItem popUp(const QString& prompt, Bars bars, Rule condition = nullptr)
{
    return {.prompt = prompt, .condition = condition, .bars = std::move(bars)};
}

// Changes one member of a finished item and returns it, so it wraps bar() and popUp() alike and
// leaves their rule as it was.
MenuItem withKey(const QString& hotKey, MenuItem item)
{
    item.hotKey = hotKey;
    return item;
}

MenuItem withMessage(const QString& message, MenuItem item)
{
    item.statusMessage = message;
    return item;
}

// The rules here are tests separate from the one on the title. An inspector without clave_gen
// passes the title ESTUDIANTES, but neither Ver Estudiantes, which asks for the office, nor
// Inscripciones, which asks for clave_gen or a rector.
Bars students()
{
    return {
        bar("Ver Estudiantes", Entry::f_e_ver, office),
        bar("Modifica email", Entry::f_e_email, office),
        bar("Matricula Condicional", Entry::condicional),
        bar("Capacidades Diferentes", Entry::discapac_edit),
        separator,
        bar("Retirados", Entry::f_retirado),
        separator,
        bar("Inscripciones", Entry::f_inscrip, either<general, rector>),
        separator,
        withKey("Ctrl+X", bar("Extensiones", Entry::exten)),
        bar("Base de Padres", Entry::padres),
        bar("Base ETNIA", Entry::etnia),
        bar("Base Provincias", Entry::provincia),
    };
}

// The title asks for clave_gen and its three bars for the office, so the tests can disagree: an
// inspector with clave_gen passes the title and none of the bars.
Bars subjects()
{
    return {
        withMessage("Ver Materias", bar("Materias", Entry::mater_ver, office)),
        bar("Cambia Codigo", Entry::mater_cambia, office),
        separator,
        withMessage("Ver Especialidades", bar("Especialidades", Entry::espec_ver, office)),
    };
}

// Neither these bars nor the title PERSONAL have a rule, so nothing in this branch depends on the
// user's rights.
Bars staff()
{
    return {
        bar("Docentes", Entry::f_profe),
        bar("Carga Horaria", Entry::f_pro_mat),
        bar("Ver Relación Docente", Entry::f_pro_mat_ver),
        separator,
        bar("Administrativo", Entry::f_admin),
    };
}

// The pop-up that holds this list already asks for the office and an open year. Two of the bars
// repeat the open year, which would still hold if the list were hung elsewhere.
Bars grades()
{
    return {
        bar("Notas Parciales / Exámen", Entry::nota),
        bar("Notas por Alumno", Entry::nota_al),
        bar("Solo Notas Promedio", Entry::nota_prom),
        separator,
        bar("Cargar Archivos USB / Email", Entry::nota_carga, yearOpen),
        bar("Descargar Arch. desde USB", Entry::nota_descarga, yearOpen),
        bar("Recibir Archivos desde Email", Entry::nota_descarga_email),
        separator,
        bar("Examen de Recuperación", Entry::recupera),
        separator,
        bar("Examen Supletorio", Entry::suple),
        bar("Cargar Archivo Supletorio", Entry::suple_carga),
        bar("Descargar Supletorio", Entry::suple_descarga),
        separator,
        bar("Examen Remedial", Entry::remedi),
        bar("Cargar Archivos Remedial", Entry::sendRemedial),
        bar("Descargar Remedial", Entry::receiveRemedial),
        separator,
        bar("Examen de Gracia", Entry::gracia),
    };
}

// Has no rules and relies on whileOpen<office>, which academic() puts on the pop-up. The same goes
// for behaviour(); if either list is moved, that rule has to move with it.
Bars initialLevel()
{
    return {
        bar("Notas Parcial / Exámen / Final", Entry::nota_i),
        separator,
        bar("Cargar Archivos a USB", Entry::nota_carga_ini),
        bar("Descargar Archivos USB", Entry::nota_descarga_i),
        bar("Recibir Archivos desde Email", Entry::nota_descarga_imail),
    };
}

Bars behaviour()
{
    return {
        bar("Parciales / Quimestre", Entry::comp),
        separator,
        bar("Cargar Archivos", Entry::comp_carga),
        bar("Descargar Archivos", Entry::comp_descarga),
    };
}

// Hangs under the one pop-up of academic() whose rule an inspector passes. A bar added here that
// is not meant for inspectors needs a rule of its own.
Bars absences()
{
    return {
        bar("por Materia, por Parcial", Entry::falta_p),
        bar("por Estudiante", Entry::falta_est),
        separator,
        bar("Cargar Archivos USB / eMail", Entry::falta_carga),
        bar("Cargar Archivos con paralelo", Entry::falta_carga1),
        bar("Descargar Archivos USB", Entry::falta_descarga),
        bar("Recibir Archivos desde eMail", Entry::falta_descarga_email),
        separator,
        bar("Ingresar Faltas Diarias", Entry::falta_dia),
        bar("Listar Faltas por Estudiante", Entry::falta_dia_ver),
        bar("Calcular Faltas Diarias", Entry::cal_falta),
        separator,
        bar("Ingresar Atrasos Diarios", Entry::atraso),
        bar("Listar Atrasos", Entry::atraso_lista),
    };
}

// Dependence on the year is set item by item. In a closed year the office still passes Ver
// G_ESTNO.dbf and Ver G_MATES.dbf, but not Calculo Promedios Notas. Observaciones and Calculo
// Aprovechamiento Final have no rule. The year completes the first prompt, so "2014-2015" gives
// "Matriculas 2014-2015".
Bars academic(const QString& schoolYear)
{
    return {
        bar("Matriculas " + schoolYear, Entry::f_am_cre, whileOpen<office>),
        bar("Matriculas Automaticas", Entry::matri_auto, whileOpen<office>),
        bar("Agrupar Estudiantes", Entry::grupos, whileOpen<office>),
        bar("Pase de Extensión", Entry::ext_pase, whileOpen<office>),
        bar("Genera Materia-Estudiante", Entry::generateGradeRecords, whileOpen<office>),
        separator,
        popUp("Notas 2º Grado a 3º Bachiller", grades(), whileOpen<office>),
        popUp("Notas Inicial y 1º Grado", initialLevel(), whileOpen<office>),
        popUp("Ingreso de Comportamiento", behaviour(), whileOpen<office>),
        popUp("Ingreso de Faltas", absences(), whileOpen<officeOrInspector>),
        separator,
        bar("Promedios Anteriores", Entry::f_p_an2, whileOpen<office>),
        bar("Observaciones", Entry::observations),
        separator,
        bar("Calculo Componentes Materia", Entry::cal_subg, whileOpen<office>),
        bar("Calculo Promedios Notas", Entry::cal_prom, whileOpen<office>),
        bar("Calculo Comportamiento", Entry::cal_comp, whileOpen<office>),
        bar("Calculo Comport. Inicial / 1.Grado", Entry::cal_comp_i, whileOpen<office>),
        bar("Calculo para Supletorios", Entry::cal_supl, whileOpen<office>),
        bar("Calculo Aprobados 2 a 7 Grado", Entry::cal_ap_2a7, whileOpen<office>),
        bar("Calculo Aprobados 8 Grado a 3 Curso", Entry::cal_ap, whileOpen<office>),
        bar("Calculo Aprovechamiento Final", Entry::cal_aprov),
        separator,
        bar("Ver G_ESTNO.dbf", Entry::f_lis_gen, office),
        bar("Ver G_MATES.dbf", Entry::notas_ver, office),
        bar("Ver G_INICIAL.dbf", Entry::notas_ver_i),
        bar("Ver Notas con parametros", Entry::notas_ver_pa),
    };
}

// The limit to clave_gen sits on the pop-up in listings(), not on these bars.
Bars ministry()
{
    return {
        bar("Lista Matriculados", Entry::lis_mat),
        bar("Promoción / Hoja / Registro", Entry::certificado),
        separator,
        bar("Promoción Inicial", Entry::cert_ini),
        separator,
        bar("Graduado Propios Derechos", Entry::lis_fin_pd),
        bar("Tercero de Bachillerato", Entry::actas),
        bar("Nomina de Graduados", Entry::acta_nom),
    };
}

// Alumnos Matriculados asks for an administrator, so a secretary, who passes the office rule
// elsewhere, fails it. The other four bars have no rule.
Bars statistics()
{
    return {
        bar("Alumnos Matriculados", Entry::estadistica, administrator),
        bar("Estadisticas Varios", Entry::estadistica_ver),
        bar("por Edades Matric.", Entry::f_edades),
        bar("Apro. / Reprob. / Retirados", Entry::f_ap_re),
        bar("Cumpleaños", Entry::f_cumple),
    };
}

// The title LISTADOS has no rule, so limits must be set here: clave_gen for MINISTERIO and
// Abanderados, the office for Carné and Editor de Reportes. A new listing without a rule is
// limited by nothing.
Bars listings()
{
    return {
        bar("Consultas x Alumno", Entry::alu_consulta),
        bar("Para Secretaria", Entry::listados),
        bar("Libro de Matricula / Certificados", Entry::cer_mat),
        bar("Listar Representantes", Entry::l_represe),
        bar("Enviar a Excel", Entry::envia_excel),
        separator,
        bar("Libreta 2º grado a 3º curso", Entry::f_libreta),
        bar("Libreta Inicial - 1º grado", Entry::f_libreta_i),
        bar("Imprimir Notas x Materia", Entry::lis_nota_mat),
        bar("Juntas de Curso Parciales", Entry::f_lis_rend_p),
        bar("Juntas de Curso Quimestre", Entry::f_lis_rend_q),
        bar("Listado de Promedios", Entry::lis_promedios),
        bar("Comportamiento por Materia", Entry::f_lis_comp),
        bar("Resumen final", Entry::f_lis_rend),
        bar("Cuadro con Notas <= a ó >= a", Entry::f_lis_mayor),
        bar("Resumen de Atrasos", Entry::f_lis_atraso),
        bar("Faltas x Materia", Entry::f_lis_fal),
        bar("Supletorios / Remedial / Gracia", Entry::lis_suple),
        bar("Listas de Examen Gracia", Entry::lis_gracia),
        bar("Enviar a Excel Perdidos", Entry::failedStudents),
        bar("Enviar a Excel Perdidos x Materia", Entry::failedSubjects),
        bar("Aptos presentarse a E.Grado", Entry::sexto_aptos),
        separator,
        popUp("MINISTERIO", ministry(), general),
        separator,
        popUp("Estadistica", statistics()),
        separator,
        bar("Mejores Promedios", Entry::mej_pro),
        bar("Abanderados", Entry::abande, general),
        bar("Mejor Bachiller", Entry::mej_bach),
        separator,
        bar("Carné", Entry::carne, office),
        bar("Editor de Reportes", Entry::reportDesigner, office),
        separator,
        bar("Para Archivo Maestro", Entry::arch_m),
    };
}

// The title asks for clave_gen, and five of the bars also ask for the office. An inspector with
// clave_gen therefore passes the title and Claves, but not Reindexar.
Bars utilities()
{
    return {
        bar("Reindexar", Entry::reindex, office),
        bar("Institución Datos", Entry::f_instit, office),
        bar("Pack - Zap", Entry::f_packza, office),
        bar("Claves", Entry::accounts),
        bar("Respaldar Información", Entry::f_respaldos),
        bar("Reconstruir Bases", Entry::reconstruir),
        bar("Cambiar Nombres", Entry::reconstruir2),
        bar("Sorteo PARALELOS", Entry::f_sorteo_p, office),
        bar("Enumeración Folio", Entry::alu_folio, office),
        bar("Copiar Fotos a Flash", Entry::copia_foto),
        bar("Importar Datos Consejeria", Entry::importar_consej),
        bar("Chequear curso de Aprobados", Entry::promotionCheck),
        separator,
        bar("Crear Acceso Directo", Entry::acceso),
        separator,
        bar("Visitar Web", Entry::visitWeb),
        separator,
        bar("Envia  eMail con Datos", Entry::email),
        bar("Envia eMail con IMP (formatos)", Entry::email_imp),
        bar("Enviar eMail a Ardemo V.", Entry::email_ardemo),
        separator,
        bar("Impresora Predeterminada", Entry::choosePrinter),
        separator,
        bar("Acceso Remoto TeamViewer", Entry::teamViewer),
        bar("Acceso Remoto  AMMYY", Entry::ammyy),
        bar("Manual en Linea", Entry::help),
        bar("Visor de Reportes", Entry::reportPreviewer),
        bar("Acerca del Programa", Entry::about),
    };
}

} // namespace

// Returns a new tree on each call. The school year is fixed in its text at that moment, so a
// changed year needs another call; changed rights do not, because the rules read the MenuRights
// that they are given. Once yearOpen is false, no account passes Cierre Año Lectivo. Salir has no
// rule, so it does not depend on any right.
std::vector<MenuItem> mainMenu(const QString& schoolYear)
{
    // Inspectors are named beside clave_gen on ACADEMICO because the absences hang below it; with
    // `general` alone, an inspector without that flag would fail the title above his own pop-up.
    return {
        withKey("Alt+E", popUp("ESTUDIANTES", students(), either<general, inspector>)),
        withKey("Alt+M", popUp("MATERIAS", subjects(), general)),
        withKey("Alt+P", popUp("PERSONAL", staff())),
        withKey("Alt+A", popUp("ACADEMICO", academic(schoolYear), either<general, inspector>)),
        withKey("Alt+L", popUp("LISTADOS", listings())),
        withKey("Alt+U", popUp("UTILITARIOS", utilities(), general)),
        withKey("Alt+C", bar("Cierre Año Lectivo", Entry::closeYear, whileOpen<general>)),
        withKey("Alt+F4", bar("Salir (Alt+F4)", Entry::exit)),
    };
}

} // namespace tavorin
