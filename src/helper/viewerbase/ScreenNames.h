#pragma once

#include <QString>

// Names under which the screens that the view menus open are registered (each subsystem folder's
// catalog).
namespace ScreenNames {
inline const QString More = QStringLiteral("More");
inline const QString SearchFormConfig = QStringLiteral("SearchFormConfig");
inline const QString AddTaskView = QStringLiteral("AddTaskView");
inline const QString AddNote = QStringLiteral("AddNote");
inline const QString SendSurveyGlobal = QStringLiteral("SendSurveyGlobal");
inline const QString AboutHelpView = QStringLiteral("AboutHelpView");
inline const QString EditStatusView = QStringLiteral("EditStatusView");
} // namespace ScreenNames
