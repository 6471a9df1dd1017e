/*
 * Turns a report into text, page size and word positions by making a PDF of it and asking
 * pdftotext and pdfinfo, so that tests see what a reader of the paper would see. expectPreview()
 * and expectPrint() queue the user's side of a report and return a Printed that is filled in when
 * the preview opens. The PDF's bytes stay in memory, because the temporary files are gone as soon
 * as each function returns.
 */
#include "support/printed.h"

#include "app/layouts.h"
#include "core/rules/run.h"
#include "platform/base/files.h"
#include "platform/reports/painting.h"
#include "platform/reports/preview.h"
#include "support/tools.h"
#include "support/user.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace tavorin {

Printed::Printed(const Document& document)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("print.pdf");
    files::write(path, toPdf(document));
    *this = fromFile(path);
}

Printed Printed::fromFile(const QString& path)
{
    QStringList pages =
        QString::fromUtf8(outputOf("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"})).split(u'\f');
    // pdftotext ends each page with a form feed, so two pages split into three parts, the last of
    // them empty.
    pages.removeLast();
    const QString info = QString::fromUtf8(outputOf("pdfinfo", {path}));
    const auto size = QRegularExpression{R"(Page size:\s+([\d.]+) x ([\d.]+))"}.match(info);
    // A report carries the name of its layout, whether it went to the preview, a file or the printer.
    const QString title =
        QRegularExpression{R"(^Title:[ \t]+([^\s/\\]+)[ \t]*$)", QRegularExpression::MultilineOption}
            .match(info)
            .captured(1);
    // The title becomes a file name, which is why the pattern takes no blanks or slashes. Without
    // a match, or without a gallery path, no copy is kept.
    if (const QString kept = galleryPath(title + ".pdf"); !title.isEmpty() && !kept.isEmpty())
        files::copy(path, kept);
    // pdfinfo gives points, 72 to the inch: 595 x 842 becomes about 210 x 297 millimetres.
    return Printed{Contents{pages,
                            QSizeF{size.captured(1).toDouble(), size.captured(2).toDouble()} * 25.4 / 72,
                            files::read(path)}};
}

// Pages count from 1. The PDF stays whole, so `onlyPage` remembers which page is meant, and taking
// page 1 of what page(3) returned still points to page 3 of the file.
Printed Printed::page(int number) const
{
    return Printed{Contents{contents_->pages.mid(number - 1, 1), contents_->millimetres, contents_->pdf,
                            contents_->onlyPage > 0 ? contents_->onlyPage : number}};
}

// The rectangles are in points from the top left corner, not in millimetres. Words are compared
// one by one as pdftotext writes them, so a text with a blank in it finds nothing.
std::vector<QRectF> Printed::placesOf(const QString& word) const
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("print.pdf");
    files::write(path, contents_->pdf);
    static const QRegularExpression box{
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"};
    QStringList arguments{"-bbox", "-enc", "UTF-8", path, "-"};
    if (const QString page = QString::number(contents_->onlyPage); contents_->onlyPage > 0)
        arguments = QStringList{"-f", page, "-l", page} + arguments;
    std::vector<QRectF> places;
    for (const QRegularExpressionMatch& match :
         box.globalMatch(QString::fromUtf8(outputOf("pdftotext", arguments)))) {
        if (match.captured(5) == word)
            places.push_back(QRectF{QPointF{match.captured(1).toDouble(), match.captured(2).toDouble()},
                                    QPointF{match.captured(3).toDouble(), match.captured(4).toDouble()}});
    }
    return places;
}

testing::AssertionResult Printed::shows(const QStringList& inThisOrder) const
{
    const QString whole = text();
    qsizetype from = 0;
    for (const QString& wanted : inThisOrder) {
        // Each search starts where the last match ended, so asking for the same word twice needs
        // two of them on the paper.
        const qsizetype found = whole.indexOf(wanted.simplified(), from);
        if (found < 0) {
            return testing::AssertionFailure()
                   << '"' << qUtf8Printable(wanted) << "\" is missing or out of order in:\n"
                   << qUtf8Printable(contents_->pages.join(u'\n'));
        }
        from = found + wanted.simplified().size();
    }
    return testing::AssertionSuccess();
}

Printed expectPreview(User& user, const QString& layout)
{
    const Printed printed{Printed::Contents{}};
    // The script holds the same contents as the Printed returned below and fills them in when the
    // preview opens. Until the test has triggered the report, that result is empty.
    user.expectForm("ver_repo", [contents = printed.contents_, layout](Screen& preview) {
        const Document& document = dynamic_cast<PreviewWindow&>(preview.window()).document();
        EXPECT_EQ(document.name.toStdString(), layout.toStdString());
        *contents = *Printed{document}.contents_;
        preview.press(Qt::Key_Escape);
    });
    return printed;
}

Printed expectPrint(User& user, const QString& layout)
{
    const Printed printed = expectPreview(user, layout);
    // The printer dialog comes after the preview is closed, so its expectation is queued second.
    user.expectPrinter(std::nullopt);
    return printed;
}

void addLayouts(const Run& run, const QStringList& wildcards)
{
    Layouts wanted = allLayouts();
    // A layout stays if at least one wildcard matches its name, so an empty list of wildcards
    // writes none.
    std::erase_if(wanted, [&](const auto& layout) { return !QDir::match(wildcards, layout.first); });
    writeMissingLayouts(run.folder.path(), wanted);
}

} // namespace tavorin
