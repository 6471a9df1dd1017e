#pragma once

#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace tavorin {

struct Document;
struct Run;
class User;

// A PDF as an independent reader sees it: row by row, with single blanks between words and cells. A
// report that is read so is also left in the gallery, under its layout's name.
class Printed {
public:
    explicit Printed(const Document& document);
    static Printed fromFile(const QString& path);

    int pages() const { return static_cast<int>(contents_->pages.size()); }
    Printed page(int number) const; // from 1
    QSizeF millimetres() const { return contents_->millimetres; }

    QString text() const { return contents_->pages.join(u' ').simplified(); }
    bool has(const QString& text) const { return this->text().contains(text.simplified()); }
    testing::AssertionResult shows(const QStringList& inThisOrder) const;

    // Where the word stands wherever it is printed, in points from its page's top left; a word that
    // reads upwards is as tall as it is long.
    std::vector<QRectF> placesOf(const QString& word) const;

private:
    friend Printed expectPreview(User& user, const QString& layout);

    struct Contents {
        QStringList pages;
        QSizeF millimetres;
        QByteArray pdf;
        int onlyPage = 0; // of the pdf, from 1; 0 for all
    };

    explicit Printed(Contents contents) : contents_{std::make_shared<Contents>(std::move(contents))} {}

    std::shared_ptr<Contents> contents_;
};

// These expect the preview of that layout, and `expectPrint` the printer prompt after it, which it
// cancels. What they give is filled in once the preview has come:
//
//     const Printed list = expectPrint(user, "alumnos");
//     screen.click("Imprimir");
//     EXPECT_TRUE(list.shows({"1 2026-0001 ANDRADE", "Total de estudiantes: 1"}));
Printed expectPrint(User& user, const QString& layout);
Printed expectPreview(User& user, const QString& layout);

// A test folder starts without layouts. This writes the shipped ones that match: "alumnos", "libreta1*".
void addLayouts(const Run& run, const QStringList& wildcards = {"*"});

} // namespace tavorin
