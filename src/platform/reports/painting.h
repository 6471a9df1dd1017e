#pragma once

#include "platform/reports/document.h"

class QPainter;
class QPrinter;

namespace tavorin {

// Paints a page from the painter's origin, at so many of its units to the millimetre.
void paintPage(QPainter& painter, const Page& page, double unitsPerMillimetre);

QByteArray toPdf(const Document& document);

// Gives the printer the document's paper, ahead of the printer prompt.
void setUpPrinter(QPrinter& printer, const Document& document);
void printDocument(const Document& document, QPrinter& printer); // the pages chosen; a failure is an Error

} // namespace tavorin
