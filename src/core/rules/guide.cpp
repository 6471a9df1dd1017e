/*
 * Returns one fixed Spanish HTML text that leads the user through the school year in seven
 * numbered steps, from setting up the institution to opening the next year, and closes with advice
 * on backups. It reads no record and no setting, so the menu names, button names and rules in it
 * are plain words. Nothing ties them to the code: whoever renames a menu, changes the order of the
 * calculations or alters a grading rule has to change the wording here as well.
 */
#include "core/rules/guide.h"

namespace tavorin {

// Several sentences restate rules that the grading code applies, and the two must agree. The 80 %
// and 20 % are partialsShare and examShare, the 7 is passMark, and the cut at two decimals and the
// 0 for a missing mark come from Grade. The recuperación mark that replaces the lower grade only
// when it is higher is YearGrades::recoveredBy, and the supplementary exams that leave exactly 7
// are gradeAfterSupplementaryExam. The letters A to E are those of isBehaviourLetter. Marks
// survive a second run of step 3 because generateGradeRecords keeps them.
QString guideToTheYear()
{
    // A raw literal, so quotes, accents and line breaks stand as typed, and the line breaks count
    // as plain white space in HTML. It ends at the first closing parenthesis followed directly by
    // a double quote, so that pair must not occur in the text. QString reads the bytes as UTF-8,
    // which the accents and the › signs depend on. The named anchors docentes and notas are places
    // to jump to; renaming one breaks a link that uses it.
    return R"(
<h1>El año lectivo, paso a paso</h1>
<p>Cada menú se abre con <b>Alt</b> y su letra inicial. En las pantallas, <b>Enter</b> y <b>Tab</b>
pasan al dato siguiente y <b>Esc</b> sale. Casi todo se guarda al dejar la casilla; donde hay un botón
<b>Grabar</b>, púlselo. Una opción en gris no está permitida a su usuario, o el año está cerrado.</p>

<h3>1. Preparar la institución</h3>
<ul>
<li><b>UTILITARIOS › Institución Datos</b>: nombre, autoridades, año lectivo y escalas.</li>
<li><b>UTILITARIOS › Claves</b>: una cuenta por persona, con los cursos en que puede ingresar notas.</li>
<li><b>ESTUDIANTES › Extensiones</b>: las sedes. Listas y libretas son de la extensión seleccionada,
que se ve en la ventana principal.</li>
<li><b>MATERIAS › Especialidades</b> y <b>Materias</b>: lo que se enseña en cada curso. En
<b>Materias</b> elija el curso y pulse <b>Importar Malla</b> para traer sus materias; hágalo una sola
vez por curso, pues una segunda vez las duplica.</li>
<li><a name="docentes"></a><b>PERSONAL › Docentes</b>: cada docente, y en <b>Tutor 1</b> el curso y paralelo del que es
tutor. <b>PERSONAL › Carga Horaria</b>: elija el docente y el curso, luego la materia y el paralelo, y
pulse <b>Agregar Materia</b>; salga con <b>Salir</b>.</li>
</ul>

<h3>2. Matricular</h3>
<ul>
<li><b>ACADEMICO › Matriculas</b> (la opción lleva el año lectivo): uno por uno, estudiantes nuevos
y antiguos. Escriba el código, o cree el estudiante con <b>Alumno Nuevo</b>, confirme con
<b>Enter</b> y pulse <b>Matricular</b>: vienen el curso y paralelo, y luego la hoja del estudiante. La
matrícula queda hecha solo al pulsar <b>Matricular Imprimir</b>, en la página <b>Padres y
Representante</b> de la hoja.</li>
<li><b>ACADEMICO › Matriculas Automaticas</b>: de una vez, con <b>Matricular Mat_Auto=SI</b>, los
promovidos del año anterior.</li>
<li><b>ESTUDIANTES › Ver Estudiantes</b> corrige sus datos y <b>Retirados</b> anota los retiros.</li>
</ul>

<h3>3. Generar los registros de notas</h3>
<p><b>ACADEMICO › Genera Materia-Estudiante</b> da a cada matriculado sus materias; antes de esto no hay
dónde ingresar notas. Repítalo cuando matricule a alguien más o cambie las materias: conserva las notas,
pero los cálculos deben hacerse de nuevo.</p>

<h3><a name="notas"></a>4. Ingresar notas y comportamiento</h3>
<ul>
<li><b>ACADEMICO › Notas 2º Grado a 3º Bachiller › Notas Parciales / Exámen</b>: tres parciales y un
examen por quimestre. Elija el curso, el paralelo, la materia y el parcial, y pulse <b>Continuar</b>;
en la lista, <b>Enter</b> pasa a la nota siguiente y <b>Calcular y Salir</b> saca el promedio del
parcial y vuelve a la elección. Con <b>Solo Notas Promedio</b> se ingresa una sola nota por parcial. Un 0 significa que la
nota falta.</li>
<li>En el mismo menú están los exámenes de fin de año: <b>Examen de Recuperación</b> (materias
aprobadas: reemplaza la nota quimestral más baja si la supera), <b>Examen Supletorio</b>,
<b>Examen Remedial</b> y <b>Examen de Gracia</b> (materias perdidas: con 7 o más la materia queda en
7). Solo las filas en gris rinden el examen; el orden de los pasos está en el punto 6.</li>
<li><b>ACADEMICO › Notas Inicial y 1º Grado</b>: la evaluación cualitativa de los más pequeños.</li>
<li><b>ACADEMICO › Ingreso de Comportamiento</b>: las letras de la A a la E.</li>
</ul>

<h3>5. Calcular e imprimir, tras cada parcial y cada examen</h3>
<ul>
<li>En <b>ACADEMICO</b> y en este orden: <b>Calculo Componentes Materia</b>, <b>Calculo Promedios
Notas</b>, <b>Calculo Comportamiento</b> y <b>Calculo Comport. Inicial / 1.Grado</b>. <b>Calculo
Promedios Notas</b> se cierra después de cada parcial o examen calculado: ábralo otra vez para el
siguiente.</li>
<li>Luego, <b>LISTADOS › Libreta 2º grado a 3º curso</b> y <b>Libreta Inicial - 1º grado</b>.</li>
</ul>
<p>Los cálculos preguntan antes de empezar y proponen <b>No</b>: responda <b>Sí</b>.
El quimestre vale el 80&nbsp;% del promedio de los parciales más el 20&nbsp;% del examen. Los
promedios se cortan en dos decimales, sin redondear, y se aprueba con 7.</p>

<h3>6. Terminar el año</h3>
<ol>
<li>Ingrese el <b>Examen de Recuperación</b> (en <b>ACADEMICO › Notas 2º Grado a 3º Bachiller</b>,
como los demás exámenes de este paso), si lo hubo, y repita los cálculos del paso 5.</li>
<li><b>Calculo para Supletorios</b>, en cada curso desde octavo: de 5 a 6,99 va a supletorio, y con
menos de 5 a remedial.</li>
<li>Ingrese el <b>Examen Supletorio</b> y el <b>Examen Remedial</b>.</li>
<li><b>Calculo Aprobados 2 a 7 Grado</b>, <b>Calculo Aprobados 8 Grado a 3 Curso</b> y <b>Calculo
Aprovechamiento Final</b>. Repita los dos últimos después de un <b>Examen de Gracia</b>.</li>
<li>Revise <b>LISTADOS › Enviar a Excel Perdidos</b> e imprima los certificados en <b>LISTADOS ›
MINISTERIO › Promoción / Hoja / Registro</b>.</li>
</ol>

<h3>7. Pasar al año siguiente</h3>
<p>Cuando nadie más use el sistema, <b>Cierre Año Lectivo</b> crea la carpeta del nuevo año y promueve en
ella a los aprobados; el año que termina queda como estaba. A mitad del cierre se abre <b>Institución
Datos</b>: escriba el nuevo año lectivo y pulse <b>Grabar</b>. Al terminar, el programa se cierra y deja
en el escritorio, en la carpeta <b>TAVORIN</b>, el acceso directo al año nuevo: ábralo desde allí. Si
después registra en el año cerrado un examen aprobado, calcule otra vez en él y use en el año nuevo
<b>UTILITARIOS › Chequear curso de Aprobados</b>. Siga con el paso 2.</p>

<h3>Durante todo el año: respalde</h3>
<p>El sistema pide un respaldo cada lunes y cuando no encuentra uno reciente. Guarde además una copia en
una memoria USB con <b>UTILITARIOS › Respaldar Información › Respaldo Externo</b>.</p>
)";
}

} // namespace tavorin
