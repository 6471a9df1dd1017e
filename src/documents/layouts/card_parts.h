#pragma once

#include "core/layouts/templates.h"
#include "documents/rules/card_choice.h"

// What the report cards of every level are made of.
namespace tavorin::paper {

QString valueOf(const AnyField& field);   // "{nota1}"
QString ofStudent(const AnyField& field); // "est.comp1"

QString nameOf(Quimestre quimestre); // "Primer quimestre"
QString ordinalOf(Period period);    // "1er."
QString periodName(const CardChoice& card);

// Components stand indented under their subject.
TableColumn subjectColumn(const QString& heading, const QString& name, double characters);

// The student's letter for the card's period with its meaning, and his late arrivals.
Block behaviourLine(const CardChoice& card);

Block behaviourScale();
Block printDate();
Signer tutor();
Block cardSignatures();

} // namespace tavorin::paper
