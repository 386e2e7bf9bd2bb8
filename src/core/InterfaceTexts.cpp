/*
 * Maps a numeric interface text id to its text in the current language. A static table pairs each
 * source text with a translator note, and tr_ checks the id against the table's last row before
 * handing both strings to QCoreApplication::translate in one fixed context, so a row's position is
 * the id callers pass. initCoreResources registers the compiled-in translation files, which has to
 * happen before a translator can load them from their resource paths. The order of the rows is
 * therefore part of the interface: inserting or removing a row shifts every later id and sends
 * callers to the wrong text.
 */
#include "InterfaceTexts.h"

#include <QCoreApplication>
#include <QDebug>

// Defined at global scope because Q_INIT_RESOURCE may not be used inside a namespace. Calling it
// from a function lets the program decide when the translation resources are registered.
void initCoreResources()
{
    // The argument is the base name of the resource collection, not a path. The macro calls a
    // function generated from that name, so renaming the collection without changing this line
    // fails at link time rather than at run time.
    Q_INIT_RESOURCE(core_translations);
}

namespace {

// One row per id. Both members point into string literals, so the table needs no construction at
// run time, and the pointers stay valid for the whole life of the program.
struct TextRow
{
    // The source text, read by translate as UTF-8. It is also the lookup key, so changing a single
    // character, a doubled space (row 91), the curly apostrophe (row 93) or a leading or trailing
    // space orphans every existing translation, and users then see the new source wording. Rows
    // 43, 54, 61, 62, 87 and 88 keep such spaces because the caller joins a number or a name to
    // them. Row 56 keeps %1 for the caller's arg().
    const char *text;
    // Translator note, also the disambiguation: rows 57 and 82 share a text but not a note.
    const char *comment;
};

// Rows keep their source wording (misspellings included): the source texts are the keys of
// every translation file, and the English file supplies the wording users see.
const TextRow kTexts[] = {
    {"New update is available. Would you like to install it now?",
     "Popup MainWindow : mise à jour de l'application disponible"},                         // 0
    {"Save", "Titre de la fenêtre Enregistrer sous"},                                       // 1
    {"Print", "Titre de la fenêtre d'impression"},                                          // 2
    {"Open", "Titre de la fenêtre d'ouverture de fichier"},                                 // 3
    {"Color picker", "Titre de la fenêtre de la palette de couleurs"},                      // 4
    {"Browse", "Titre du sélecteur de dossier de l'export GIF"},                            // 5
    {"Preferences", "Titre du menu contextuel : préférences"},                              // 6
    {"Opacity(%)", "Paramètre de brosse : opacité"},                                        // 7
    {"Size(mm)", "Paramètre de brosse : épaisseur"},                                        // 8
    {"Pen stroke smoothing", "Paramètre de brosse : lissage des traits"},                   // 9
    {"Hardness", "Paramètre de brosse : dureté"},                                           // 10
    {"Speed sensitivity", "Paramètre de brosse : sensibilité à la vitesse"},                // 11
    {"Low", "Bouton de paramètre de brosse : niveau bas"},                                  // 12
    {"Average", "Bouton de paramètre de brosse : niveau moyen"},                            // 13
    {"Hight", "Bouton de paramètre de brosse : niveau haut"},                               // 14
    {"Your drawing is empty", "Popup : export vidéo d'un dessin vide"},                     // 15
    {"File already exists, do you want to override it?", "Popup : le fichier existe déjà"}, // 16
    {"Invalid file name", "Popup export : nom de fichier invalide"},                        // 17
    {"File is locked!", "Popup : dessin verrouillé par une opération en cours"},            // 18
    {"Screenshot list is empty", "Popup : aucune capture pour l'export GIF"},               // 19
    {"This actions will delete all the screenshots. Are you sure to continue?",
     "Confirmation : suppression de toutes les captures GIF"},                                      // 20
    {"Maximum number of screenshots reached", "Notification : nombre maximum de captures atteint"}, // 21
    {"Replay", "Bouton du menu gauche : replay"},                                                   // 22
    {"Layers", "Bouton du menu gauche : calques"},                                                  // 23
    {"Papers", "Bouton du menu gauche : papiers"},                                                  // 24
    {"Import image", "Bouton du menu gauche : import d'image ; titre du choix d'image"},            // 25
    {"Would you like to save your drawing?", "Popup : fermeture avec un dessin non enregistré"},    // 26
    {"New sketch", "Nom par défaut d'un dessin"},                                                   // 27
    {"This file is corrupted, please contact the application supprort",
     "Popup : fichier de dessin corrompu"},                                            // 28
    {"The file may have been moved or deleted", "Popup : fichier récent introuvable"}, // 29
    {"An error occurs during import image process, please contact the application support",
     "Popup : échec du chargement de l'image importée"}, // 30
    {"Can not import this picture. Please, make sure that your picture is less than 6 mo",
     "Popup : image importée trop lourde"},                                                           // 31
    {"Media export succeeded", "Export média : succès"},                                              // 32
    {"Media export failed, please contact the application support", "Export média : échec"},          // 33
    {"Pencil", "Nom de brosse : crayon graphite"},                                                    // 34
    {"Ballpoint pen", "Nom de brosse : stylo bille"},                                                 // 35
    {"Marker", "Nom de brosse : marqueur"},                                                           // 36
    {"Chalk", "Nom de brosse : pastel gras"},                                                         // 37
    {"Felt", "Nom de brosse : feutre"},                                                               // 38
    {"Airbrush", "Nom de brosse : aérographe"},                                                       // 39
    {"Eraser", "Nom de brosse : gomme"},                                                              // 40
    {"Loading brushes...", "Écran de démarrage : lecture des brosses"},                               // 41
    {"Loading pens...", "Écran de démarrage : lecture des stylos"},                                   // 42
    {"Loading layer ", "Écran de démarrage : lecture d'un calque (suivi de son numéro)"},             // 43
    {"(add layer)", "Annuler/rétablir : calque ajouté"},                                              // 44
    {"(remove layer)", "Annuler/rétablir : calque supprimé"},                                         // 45
    {"(move layer)", "Annuler/rétablir : calque déplacé"},                                            // 46
    {"(new stroke)", "Annuler/rétablir : nouveau trait"},                                             // 47
    {"Minimum required OpenGL 3.0 / ES 2.0 not found!", "Popup : version OpenGL insuffisante"},       // 48
    {"Loading shaders...", "Écran de démarrage : compilation des shaders"},                           // 49
    {"Generating FBO...", "Écran de démarrage : création des framebuffers"},                          // 50
    {"Generating textures...", "Écran de démarrage : création des textures"},                         // 51
    {"&Undo", "Menu contextuel : annuler"},                                                           // 52
    {"&Redo", "Menu contextuel : rétablir"},                                                          // 53
    {"Drawing layer ", "Écran de démarrage : dessin d'un calque (suivi de son numéro)"},              // 54
    {"Paper", "Export PSD : nom du calque de fond"},                                                  // 55
    {"Layer %1", "Nom par défaut d'un calque (%1 = numéro)"},                                         // 56
    {"Loading your file...", "Fenêtre d'attente MainWindow : chargement d'un dessin"},                // 57
    {"Do you really want to delete this layer?", "Confirmation : suppression d'un calque"},           // 58
    {"OK", "Bouton OK"},                                                                              // 59
    {"Cancel", "Bouton Annuler"},                                                                     // 60
    {" deleted files", "Fenêtre Kanvo : suit le nombre de fichiers supprimés"},                       // 61
    {" imported files", "Fenêtre Kanvo : suit le nombre de fichiers importés"},                       // 62
    {"Connect", "Bouton Kanvo : connecter"},                                                          // 63
    {"Disconnect", "Bouton Kanvo : déconnecter"},                                                     // 64
    {"Connecting", "Bouton Kanvo : connexion en cours"},                                              // 65
    {"Disconnecting", "Bouton Kanvo : déconnexion en cours"},                                         // 66
    {"Your Kanvo is connected", "Fenêtre Kanvo : appareil connecté"},                                 // 67
    {"Your Kanvo is disconnected", "Fenêtre des dessins du Kanvo : aucun appareil détecté"},          // 68
    {"Kanvo is no longer available", "Popup : Kanvo injoignable"},                                    // 69
    {"Kanvo name", "Nom par défaut du Kanvo quand aucun n'est détecté"},                              // 70
    {"Update", "Bouton Kanvo : mettre à jour le firmware"},                                           // 71
    {"Cancel update", "Bouton Kanvo : arrêter la mise à jour"},                                       // 72
    {"Updated", "Bouton Kanvo : firmware à jour"},                                                    // 73
    {"Do you really want to clear your Kanvo memory?", "Confirmation : effacer la mémoire du Kanvo"}, // 74
    {"Kanvo timeout. Please check the usb cable and restart the update",
     "Mise à jour firmware : le Kanvo ne répond plus"}, // 75
    {"Can't reach the server. Please check your internet connection and restart the update",
     "Mise à jour firmware : serveur injoignable"}, // 76
    {"Your client has issued a malformed or illegal request",
     "Mise à jour firmware : requête refusée par le serveur"},                                       // 77
    {"Update Error, please contact the application support", "Mise à jour firmware : autre erreur"}, // 78
    {"Kanvo disconnected. Please check the usb cable and restart the update",
     "Mise à jour firmware : Kanvo déconnecté"},                                                   // 79
    {"No file found", "Fenêtre des dessins du Kanvo : aucun fichier"},                             // 80
    {"Loading operation timed out", "Fenêtre des dessins du Kanvo : délai de chargement dépassé"}, // 81
    {"Loading your file...", "Fenêtre des dessins du Kanvo : chargement d'un dessin"},             // 82
    {"Select a file!", "Popup : sélectionner des fichiers"},                                       // 83
    {"Do you really want to delete the selected files?",
     "Confirmation : suppression des fichiers du Kanvo"},                                            // 84
    {"Deleting operation timed out", "Fenêtre des dessins du Kanvo : délai de suppression dépassé"}, // 85
    {"Maximum number of layers reached", "Popup : nombre maximum de calques atteint"},               // 86
    {" is connected", "Notification barre système : suit le nom du Kanvo (connecté)"},               // 87
    {" is disconnected", "Notification barre système : suit le nom du Kanvo (déconnecté)"},          // 88
    {"Erase with your mouse.", "Astuce : gomme"},                                                    // 89
    {"Spray the paint with the airbrush by pressing the S button.", "Astuce : aérographe"},          // 90
    {"Edit that setting if you want to give a smoother look  to your strokes.", "Astuce : lissage"}, // 91
    {"Your strokes will be more thin on your screen if you draw it faster on your Kanvo.",
     "Astuce : sensibilité à la vitesse"}, // 92
    {"Drag’n drop your layers with your cursor into the list to change the order of appearance.",
     "Astuce : liste des calques"},                                             // 93
    {"Double-click to open the color picker.", "Astuce : palette de couleurs"}, // 94
    {"Press S to spray", "Texte du curseur de l'aérographe"},                   // 95
    {"You have reached the maximum number of characters: max 8 characters",
     "Renommage du Kanvo : 8 caractères maximum"},                                        // 96
    {"Soft", "Type de gomme : douce"},                                                    // 97
    {"Hard", "Type de gomme : dure"},                                                     // 98
    {"Display toolbars", "Menu affichage : afficher les barres d'outils"},                // 99
    {"Hide toolbars", "Menu affichage : masquer les barres d'outils"},                    // 100
    {"Favorable magnetic environment", "Titre : environnement magnétique favorable"},     // 101
    {"Unfavorable magnetic environment", "Titre : environnement magnétique défavorable"}, // 102
    {"Critical magnetic environment", "Titre : environnement magnétique critique"},       // 103
    {"Oooops... An error has occurred. Do you want to recover your last drawing?",
     "Popup : récupérer le dernier dessin après un plantage"},             // 104
    {"Pick on Photos", "Choisir une image dans Photos"},                   // 105
    {"Take a picture", "Prendre une photo"},                               // 106
    {"Press Kanvo right button to spray", "Astuce aérographe sur mobile"}, // 107
    {"Unclassified", "Nom de dossier : non classé"},                       // 108
    {"Artists contents", "Nom de dossier : contenus d'artistes"},          // 109
    {"Screenless mode", "Nom de dossier : mode sans écran"},               // 110
    {"Untitled", "Nom par défaut d'un fichier de la galerie"},             // 111
    {"Untitled folder", "Nom par défaut d'un dossier de la galerie"},      // 112
    {nullptr, nullptr},                                                    // 113: the empty row
};

// The element count minus one. The table has 114 rows, which gives 113, so the empty last row
// still passes tr_'s range check as a valid id.
constexpr quint32 kLastRow = sizeof(kTexts) / sizeof(kTexts[0]) - 1;
// Adding or removing a row stops the build here until this number and the range stated in the
// header are changed together. Every caller's id after the changed position shifts as well.
static_assert(kLastRow == 113, "the interface text table has rows 0 to 113");

} // namespace

// Looks the text up on every call, so the result follows whichever translator is installed at that
// moment. A string kept from an earlier call does not change when the language does; callers that
// show text must ask again after a language change.
QString tr_(qint32 id)
{
    // The cast folds negative ids into the one comparison: id -1 becomes 4294967295, which is
    // above 113 and takes the warning path, while ids 0 to 113 index the table directly. The
    // plural count -1 tells translate that the text has no numerus form. When no installed
    // translator knows the text and note pair in this context, translate returns the source text
    // itself, which is why the source wording is what appears without a translation.
    if (quint32(id) <= kLastRow)
        return QCoreApplication::translate("InternalTraduction", kTexts[id].text, kTexts[id].comment, -1);
    // Logs the offending id so a wrong caller can be traced. This log line is the only sign of the
    // failure: the returned null string looks the same to the caller as the null text of row 113.
    qWarning() << "Bad traduction index: " << id;
    // A null QString, which callers that join text to it treat as empty.
    return QString();
}
