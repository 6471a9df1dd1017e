#pragma once

#include "core/rules/run.h"
#include "documents/rules/class_year.h"
#include "documents/rules/year_end_documents.h"

namespace tavorin {

enum class PromotionModel { Basica1, Basica2, Bachiller1, Bachiller2 };

// What the year-end screen of a class holds while it is open.
struct YearEnd {
    Run& run;
    ChosenClass chosen;
    QString no_aux; // the name of the chosen campus

    // The list. A selection of students is its filter, which only "Filtrar Paral" lifts.
    View students;
    Selection selection = Selection::All;
    bool classFound = false; // by the last "Filtrar Paral"
    bool offersContinuousPromotion = false;
    PromotionModel promotionModel = PromotionModel::Basica1;
};

void certificado(Run& run);

} // namespace tavorin
