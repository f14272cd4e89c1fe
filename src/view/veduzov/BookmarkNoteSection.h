#pragma once

#include <QDateTime>
#include <QVariant>
#include <QWidget>

class CustomTextArea;
class DateSelectComponent;
class QCheckBox;
class QLineEdit;
class QRadioButton;
struct VeDuzovNoteVo;

// The note of a bookmark: its text, whether it is encrypted (and then the words a search may
// find it by instead), and whether it expires and on which day. Shows the note the notes
// service answers and gives a save the note's own fields.
class BookmarkNoteSection : public QWidget {
    Q_OBJECT
public:
    static inline const QString ENCRYPTED_MARK = QStringLiteral("||ENC||");

    explicit BookmarkNoteSection(QWidget* parent = nullptr);

    // Shows the note of a notes-service answer; an answer that holds no note empties the
    // fields, one whose note has no text leaves them.
    void showNote(const QVariant& answer);
    // No text (the prompt shows) and no expiry; the encryption tick stays.
    void clear();
    // The prompt of an empty note, as a form shows it when it opens.
    void showPrompt();
    void setEncrypted(bool encrypted);

    bool isEncrypted() const;
    // Whether the note on the server is encrypted, as last read or saved.
    bool wasEncrypted() const { return m_wasEncrypted; }
    void saved() { m_wasEncrypted = isEncrypted(); }
    bool expires() const;
    QDateTime expiry() const;
    // Writes the note's text, search words, expiry and encryption into a save.
    void fill(VeDuzovNoteVo& note) const;

private:
    bool m_wasEncrypted = false;
    CustomTextArea* m_txtNote;
    QCheckBox* m_chkEncrypt;
    QWidget* m_searchArea;
    QLineEdit* m_txtSearchWords;
    QRadioButton* m_rbNoExpiry;
    QRadioButton* m_rbExpiry;
    DateSelectComponent* m_dtExpiry;
};
