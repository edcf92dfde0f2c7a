#pragma once

#include <QWidget>

class DataModule;
class EmployerForm;
class EntryController;
class QLabel;
class QMenu;
class QPushButton;
class TableGrid;
class UiService;

// The "Organisme" page: the employer entry form, the list of entries and the command buttons that
// create, check, save, modify, cancel and delete an entry.
class EmployerPage : public QWidget
{
    Q_OBJECT

public:
    EmployerPage(DataModule *data, UiService &ui, QWidget *parent = nullptr);

    QLabel *notice() const { return m_notice; }
    EmployerForm *form() const { return m_form; }
    TableGrid *grid() const { return m_grid; }
    EntryController *entry() const { return m_entry; }
    bool isEntryOpen() const;
    QPushButton *printButton() const;
    // The pop-up menu of the list.
    void setListMenu(QMenu *menu);
    // MODIFIER, IMPRIMER and SUPRIMER follow whether the employer view holds rows.
    void enableByRows();
    // Makes the employer named the current one, as a click on its line does. False, moving
    // nothing, while an entry is open or when there is no such employer.
    bool showEmployer(const QString &name);

signals:
    // MODIFIER opened an entry: the worker page's project list is enabled too.
    void entryOpenedForChange();

private:
    void newEntry(); // NOUVEAU
    void saveEntry(); // ENREGISTRER
    void modifyEntry(); // MODIFIER
    void cancelEntry(); // ANNULER
    void deleteEmployer(); // SUPRIMER
    // The clicked entry becomes the current one: its contact row with it.
    void showClickedEntry();
    // Before the employer view is read again: the contact view follows its first entry.
    void pairContactWithCurrent();
    void pairContactWith(const QString &name);
    void listClicked(int row);

    DataModule *m_data;
    UiService &m_ui;
    QLabel *m_notice;
    EmployerForm *m_form;
    TableGrid *m_grid;
    EntryController *m_entry;
};
