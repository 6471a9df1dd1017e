#pragma once

#include "core/rules/run.h"
#include "core/screens/calendar.h"

// The controls that many screens share.
namespace tavorin {

// An option for each course, under its level's name: "2do. (P2)" stores "P2". `captions` has those
// that a screen words in its own way. Others, such as "Todos", are further options of the choice.
Item coursePicker(const Choice& course, const QStringList& courses,
                  const std::map<QString, QString>& captions = {});

// The course and parallel boxes with their "Filtrar".
Item classFilter(QString& cu_aux, QString& pa_aux, Action filter,
                 const QString& courseCaption = "Curso :", const QString& parallelCaption = "Paral :");

// Narrows a list to the course, or to the class when a parallel is given, among those who meet
// `among`. False, after saying so, when that leaves nobody.
bool showClass(Ui& ui, View& list, const QString& cu_aux, const QString& pa_aux, Order order,
               Condition among = {});

// A button of the surname search: it puts the list in the order in which the text is then sought.
struct SearchButton {
    QString caption;
    Action reorder;
};

// The box, which empties itself when it is entered, and its buttons. The user ends up in the grid.
Item surnameSearch(const QString& caption, QString& ap_aux, const Grid& list,
                   const std::vector<SearchButton>& buttons, int characters = 20);

// The campuses by code and name, with the name of the chosen one beside the list.
DropDown campusList(Run& run, const QString& caption, Binding code);
Item withCampusName(Run& run, const DropDown& campuses);

Picture photoBox(Run& run, LiveText num_mat);
Picture brandPicture(Run& run, const QString& fileName = "kelvaro5.jpg"); // of the `iconos` folder

// A box that warns, when it is left, of a number that is no identity number. With a document type it
// has the options "Cédula" and "Otro" beside it, and only the first is masked and tested. `onLeave`
// runs after the test, and learns how it went.
Box cedulaBox(Ui& ui, const QString& caption, Binding number, std::function<void(bool passed)> onLeave = {});
Item identityBox(Ui& ui, const QString& caption, Binding number, Binding documentType,
                 std::function<void(bool passed)> onLeave = {}, Action onChange = {});

// "Apellidos - Nombres" and the like.
GridColumn fullNameColumn(const QString& heading);

// A logical field typed as one of two letters, such as "S" or "F"; false is shown faint.
GridColumn flagColumn(const QString& heading, const BoolField& flag, const QString& yes = "S",
                      const QString& no = "F");

} // namespace tavorin
