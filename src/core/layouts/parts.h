#pragma once

#include "core/layouts/block.h"

// The parts that the school's documents are made of.
namespace tavorin::paper {

Block letterhead(); // crest, institution and school year
Block titles(const Text& title, const Text& subtitle = {});
Block pageFoot(); // print date and page number

Block heading(const Text& text);   // of a section
Block paragraph(const Text& text); // justified, as long as it needs
Block note(const Text& text);      // small print

struct Fact {
    QString label;
    Text value;
    double share = 1; // of the line
};

Block facts(const std::vector<Fact>& line); // "Curso: 8vo.   Paralelo: A" on one line
Block boxes(const std::vector<Fact>& line); // a line of a form: ruled boxes, each with its caption

// The class of a row that has `curso` and `paral`, followed by these.
Block classFacts(std::vector<Fact> more = {});

Block legend(const QString& title, const std::vector<std::pair<Text, Text>>& keysAndMeanings);
Block writingLines(const QString& label, int lines); // to be filled in by hand
Block photo(double width = 26);                      // of the row's student

struct Signer {
    Text name;
    Text role;
};

Signer rector();
Signer secretary();
Block signatures(const std::vector<Signer>& signers); // with room to sign above them

} // namespace tavorin::paper
