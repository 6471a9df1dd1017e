#include "students/screens/student_list.h"

#include "core/rules/tables/students.h"
#include "core/screens/school_controls.h"

namespace tavorin {

using namespace estno;

StudentList::StudentList(Run& run, Order order, Condition filter)
    : chosen{run.context}, run_{run}, view_{run.select(tables::G_ESTNO, {}, std::move(order))},
      ex_aux_{run.open(tables::G_EXTEN).first()[cod_ext]}
{
    filterBy(std::move(filter));
    chosen.cu_aux = view_[curso];
    chosen.pa_aux = view_[paral];
}

void StudentList::orderBy(Order order, Condition among)
{
    kept_ = {};
    view_.setCondition(std::move(among));
    view_.setOrder(std::move(order));
    kept_ = current();
}

void StudentList::filterBy(Condition filter)
{
    kept_ = {};
    view_.setFilter([this, filter](const Record& student) { return filter(student) || student == kept_; });
    kept_ = current();
}

void StudentList::orderByCode()
{
    orderBy({num_mat});
}

void StudentList::reset()
{
    filterBy({});
    orderByCode();
}

void StudentList::goTo(const Record& student)
{
    kept_ = student;
    view_.refresh();
    view_.goTo(student);
}

void StudentList::showClass(Order order, Condition among)
{
    kept_ = {};
    if (tavorin::showClass(run_.ui, view_, chosen.cu_aux, chosen.pa_aux, std::move(order), std::move(among)))
        kept_ = current();
    else
        reset();
}

Grid StudentList::grid(const GridColumns& columns)
{
    return tavorin::grid(view_, columns).onRowChange([this](const Record& student) { kept_ = student; });
}

Item StudentList::campusFilter(Action afterPick)
{
    const DropDown campuses =
        campusList(run_, "Extensión:", {ex_aux_, cod_ext}).onPick([this, afterPick](const ListRow&) {
            filterBy(cod_ext == ex_aux_);
            afterPick();
        });
    return Row{withCampusName(run_, campuses), button("Reset", [this] { reset(); })};
}

GridColumns placementColumns()
{
    return {column("Ext", cod_ext), column("Num_Mat", num_mat), fullNameColumn("Apellidos - Nombres"),
            column(curso),          column(estno::espec),       column(paral),
            column(matri)};
}

} // namespace tavorin
