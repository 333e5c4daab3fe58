#include "windows/frm_manual.h"

#include "artwork/artwork.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kav::app {

namespace {

QPushButton* addButton(QHBoxLayout* bar, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromUtf8(name));
    bar->addWidget(button);
    return button;
}

} // namespace

FrmManual::FrmManual() {
    setObjectName(QStringLiteral("frmManual"));
    setWindowTitle(QStringLiteral("KAV Design Kit Manual"));
    setWindowIcon(glyphIcon(Glyph::Logo));
    resize(860, 720);

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("manualText"));
    m_text->setOpenExternalLinks(true);
    m_text->document()->setDocumentMargin(16);

    auto* bar = new QHBoxLayout;
    QPushButton* contents = addButton(bar, "manualContents", QStringLiteral("Contents"));
    QPushButton* back = addButton(bar, "manualBack", QStringLiteral("Back"));
    QPushButton* forward = addButton(bar, "manualForward", QStringLiteral("Forward"));
    bar->addStretch();
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, m_text, &QTextBrowser::home);
    connect(back, &QPushButton::clicked, m_text, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_text, &QTextBrowser::forward);
    connect(m_text, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_text, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_text);
}

void FrmManual::openPage(const QString& path) {
    QUrl page = QUrl::fromLocalFile(path);
    if (m_text->source() != page) {
        m_text->setSource(page, QTextDocument::MarkdownResource);
    }
}

} // namespace kav::app
