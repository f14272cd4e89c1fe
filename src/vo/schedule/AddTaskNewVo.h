#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtNumeric>

// A task to add or update. The assigned users keep only entries that read as numbers
// (the task form's "All" entry is dropped); storing no list stores an empty one.
struct AddTaskNewVo {
    Q_GADGET
    Q_PROPERTY(int hospitalId MEMBER hospitalId)
    Q_PROPERTY(double replyForTaskId MEMBER replyForTaskId)
    Q_PROPERTY(double uniqueId MEMBER uniqueId)
    Q_PROPERTY(double petId MEMBER petId)
    Q_PROPERTY(QVariant taskCategories MEMBER taskCategories)
    Q_PROPERTY(QString taskSubject MEMBER taskSubject)
    Q_PROPERTY(QString taskDescription MEMBER taskDescription)
    Q_PROPERTY(QString assignDate MEMBER assignDate)
    Q_PROPERTY(QString dueDate MEMBER dueDate)
    Q_PROPERTY(bool isRecuring MEMBER isRecuring)
    Q_PROPERTY(QString exDate MEMBER exDate)
    Q_PROPERTY(QString rule MEMBER rule)
    Q_PROPERTY(int recurringId MEMBER recurringId)
    Q_PROPERTY(QVariant assignedUser READ assignedUser WRITE setAssignedUser)
    Q_PROPERTY(int taskId MEMBER taskId)
    Q_PROPERTY(QString taskStatus MEMBER taskStatus)
public:
    int hospitalId = 0;
    double replyForTaskId = 0;
    double uniqueId = qQNaN();
    double petId = 0;
    QVariant taskCategories;
    QString taskSubject;
    QString taskDescription;
    QString assignDate;
    QString dueDate;
    bool isRecuring = false;
    QString exDate;
    QString rule;
    int recurringId = 0;
    int taskId = 0;
    QString taskStatus;

    // The stored list, or null when none was ever stored.
    QVariant assignedUser() const { return m_assignedUser; }
    void setAssignedUser(const QVariant& users);

private:
    QVariant m_assignedUser;
};

Q_DECLARE_METATYPE(AddTaskNewVo)
