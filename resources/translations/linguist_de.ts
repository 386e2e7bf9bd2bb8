<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>InternalTraduction</name>
    <message>
        <source>New update is available. Would you like to install it now?</source>
        <comment>Popup MainWindow : mise à jour de l&apos;application disponible</comment>
        <translation>Ein neues Update ist verfügbar. Möchten Sie es jetzt installieren?</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Titre de la fenêtre Enregistrer sous</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Titre de la fenêtre d&apos;impression</comment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Titre de la fenêtre d&apos;ouverture de fichier</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Color picker</source>
        <comment>Titre de la fenêtre de la palette de couleurs</comment>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>Browse</source>
        <comment>Titre du sélecteur de dossier de l&apos;export GIF</comment>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <comment>Titre du menu contextuel : préférences</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Opacity(%)</source>
        <comment>Paramètre de brosse : opacité</comment>
        <translation>Deckkraft (%)</translation>
    </message>
    <message>
        <source>Size(mm)</source>
        <comment>Paramètre de brosse : épaisseur</comment>
        <translation>Größe (mm)</translation>
    </message>
    <message>
        <source>Pen stroke smoothing</source>
        <comment>Paramètre de brosse : lissage des traits</comment>
        <translation>Strichglättung</translation>
    </message>
    <message>
        <source>Hardness</source>
        <comment>Paramètre de brosse : dureté</comment>
        <translation>Härte</translation>
    </message>
    <message>
        <source>Speed sensitivity</source>
        <comment>Paramètre de brosse : sensibilité à la vitesse</comment>
        <translation>Tempoempfindlichkeit</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Bouton de paramètre de brosse : niveau bas</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Bouton de paramètre de brosse : niveau moyen</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hight</source>
        <comment>Bouton de paramètre de brosse : niveau haut</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Your drawing is empty</source>
        <comment>Popup : export vidéo d&apos;un dessin vide</comment>
        <translation>Ihre Zeichnung ist leer</translation>
    </message>
    <message>
        <source>File already exists, do you want to override it?</source>
        <comment>Popup : le fichier existe déjà</comment>
        <translation>Die Datei existiert bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <comment>Popup export : nom de fichier invalide</comment>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>File is locked!</source>
        <comment>Popup : dessin verrouillé par une opération en cours</comment>
        <translation>Diese Datei wird gerade verarbeitet!</translation>
    </message>
    <message>
        <source>Screenshot list is empty</source>
        <comment>Popup : aucune capture pour l&apos;export GIF</comment>
        <translation>Die Liste der Bildschirmfotos ist leer</translation>
    </message>
    <message>
        <source>This actions will delete all the screenshots. Are you sure to continue?</source>
        <comment>Confirmation : suppression de toutes les captures GIF</comment>
        <translation>Diese Aktion löscht alle Bildschirmfotos. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Maximum number of screenshots reached</source>
        <comment>Notification : nombre maximum de captures atteint</comment>
        <translation>Maximale Anzahl an Bildschirmfotos erreicht</translation>
    </message>
    <message>
        <source>Replay</source>
        <comment>Bouton du menu gauche : replay</comment>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Layers</source>
        <comment>Bouton du menu gauche : calques</comment>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Papers</source>
        <comment>Bouton du menu gauche : papiers</comment>
        <translation>Papiere</translation>
    </message>
    <message>
        <source>Import image</source>
        <comment>Bouton du menu gauche : import d&apos;image ; titre du choix d&apos;image</comment>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>Would you like to save your drawing?</source>
        <comment>Popup : fermeture avec un dessin non enregistré</comment>
        <translation>Möchten Sie Ihre Zeichnung speichern?</translation>
    </message>
    <message>
        <source>New sketch</source>
        <comment>Nom par défaut d&apos;un dessin</comment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>This file is corrupted, please contact the application supprort</source>
        <comment>Popup : fichier de dessin corrompu</comment>
        <translation>Diese Datei kann mit der aktuellen Lumetra-Version nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The file may have been moved or deleted</source>
        <comment>Popup : fichier récent introuvable</comment>
        <translation>Die Datei wurde möglicherweise verschoben oder gelöscht</translation>
    </message>
    <message>
        <source>An error occurs during import image process, please contact the application support</source>
        <comment>Popup : échec du chargement de l&apos;image importée</comment>
        <translation>Beim Importieren des Bildes ist ein Fehler aufgetreten. Bitte wenden Sie sich an den Support der Anwendung.</translation>
    </message>
    <message>
        <source>Can not import this picture. Please, make sure that your picture is less than 6 mo</source>
        <comment>Popup : image importée trop lourde</comment>
        <translation>Dieses Bild kann nicht importiert werden. Bitte achten Sie darauf, dass es kleiner als 6 MB ist.</translation>
    </message>
    <message>
        <source>Media export succeeded</source>
        <comment>Export média : succès</comment>
        <translation>Ihr Video wurde erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Media export failed, please contact the application support</source>
        <comment>Export média : échec</comment>
        <translation>Der Videoexport ist fehlgeschlagen. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Pencil</source>
        <comment>Nom de brosse : crayon graphite</comment>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>Ballpoint pen</source>
        <comment>Nom de brosse : stylo bille</comment>
        <translation>Kugelschreiber</translation>
    </message>
    <message>
        <source>Marker</source>
        <comment>Nom de brosse : marqueur</comment>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Chalk</source>
        <comment>Nom de brosse : pastel gras</comment>
        <translation>Kreide</translation>
    </message>
    <message>
        <source>Felt</source>
        <comment>Nom de brosse : feutre</comment>
        <translation>Filzstift</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <comment>Nom de brosse : aérographe</comment>
        <translation>Airbrush</translation>
    </message>
    <message>
        <source>Eraser</source>
        <comment>Nom de brosse : gomme</comment>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>Loading brushes...</source>
        <comment>Écran de démarrage : lecture des brosses</comment>
        <translation>Pinsel werden geladen...</translation>
    </message>
    <message>
        <source>Loading pens...</source>
        <comment>Écran de démarrage : lecture des stylos</comment>
        <translation>Stifte werden geladen...</translation>
    </message>
    <message>
        <source>Loading layer </source>
        <comment>Écran de démarrage : lecture d&apos;un calque (suivi de son numéro)</comment>
        <translation>Ebene wird geladen: </translation>
    </message>
    <message>
        <source>(add layer)</source>
        <comment>Annuler/rétablir : calque ajouté</comment>
        <translation>(Ebene hinzufügen)</translation>
    </message>
    <message>
        <source>(remove layer)</source>
        <comment>Annuler/rétablir : calque supprimé</comment>
        <translation>(Ebene entfernen)</translation>
    </message>
    <message>
        <source>(move layer)</source>
        <comment>Annuler/rétablir : calque déplacé</comment>
        <translation>(Ebene verschieben)</translation>
    </message>
    <message>
        <source>(new stroke)</source>
        <comment>Annuler/rétablir : nouveau trait</comment>
        <translation>(neuer Strich)</translation>
    </message>
    <message>
        <source>Minimum required OpenGL 3.0 / ES 2.0 not found!</source>
        <comment>Popup : version OpenGL insuffisante</comment>
        <translation>Mindestens OpenGL 3.0 / ES 2.0 erforderlich, aber nicht gefunden!</translation>
    </message>
    <message>
        <source>Loading shaders...</source>
        <comment>Écran de démarrage : compilation des shaders</comment>
        <translation>Shader werden geladen...</translation>
    </message>
    <message>
        <source>Generating FBO...</source>
        <comment>Écran de démarrage : création des framebuffers</comment>
        <translation>FBOs werden erzeugt...</translation>
    </message>
    <message>
        <source>Generating textures...</source>
        <comment>Écran de démarrage : création des textures</comment>
        <translation>Texturen werden erzeugt...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Menu contextuel : annuler</comment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>Menu contextuel : rétablir</comment>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Drawing layer </source>
        <comment>Écran de démarrage : dessin d&apos;un calque (suivi de son numéro)</comment>
        <translation>Ebene wird gezeichnet: </translation>
    </message>
    <message>
        <source>Paper</source>
        <comment>Export PSD : nom du calque de fond</comment>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <comment>Nom par défaut d&apos;un calque (%1 = numéro)</comment>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>Loading your file...</source>
        <comment>Fenêtre d&apos;attente MainWindow : chargement d&apos;un dessin</comment>
        <translation>Ihre Datei wird geladen...</translation>
    </message>
    <message>
        <source>Do you really want to delete this layer?</source>
        <comment>Confirmation : suppression d&apos;un calque</comment>
        <translation>Möchten Sie diese Ebene wirklich löschen?</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Bouton OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Bouton Annuler</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> deleted files</source>
        <comment>Fenêtre Kanvo : suit le nombre de fichiers supprimés</comment>
        <translation> Dateien gelöscht</translation>
    </message>
    <message>
        <source> imported files</source>
        <comment>Fenêtre Kanvo : suit le nombre de fichiers importés</comment>
        <translation> Dateien importiert</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>Bouton Kanvo : connecter</comment>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <comment>Bouton Kanvo : déconnecter</comment>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connecting</source>
        <comment>Bouton Kanvo : connexion en cours</comment>
        <translation>Wird verbunden...</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <comment>Bouton Kanvo : déconnexion en cours</comment>
        <translation>Wird getrennt...</translation>
    </message>
    <message>
        <source>Your Kanvo is connected</source>
        <comment>Fenêtre Kanvo : appareil connecté</comment>
        <translation>Ihr Kanvo ist verbunden</translation>
    </message>
    <message>
        <source>Your Kanvo is disconnected</source>
        <comment>Fenêtre des dessins du Kanvo : aucun appareil détecté</comment>
        <translation>Ihr Kanvo ist nicht verbunden</translation>
    </message>
    <message>
        <source>Kanvo is no longer available</source>
        <comment>Popup : Kanvo injoignable</comment>
        <translation>Verbindung fehlgeschlagen. Bitte stellen Sie sicher, dass Ihr Kanvo angeschlossen und eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Kanvo name</source>
        <comment>Nom par défaut du Kanvo quand aucun n&apos;est détecté</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Bouton Kanvo : mettre à jour le firmware</comment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel update</source>
        <comment>Bouton Kanvo : arrêter la mise à jour</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Updated</source>
        <comment>Bouton Kanvo : firmware à jour</comment>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Do you really want to clear your Kanvo memory?</source>
        <comment>Confirmation : effacer la mémoire du Kanvo</comment>
        <translation>Möchten Sie den Speicher Ihres Kanvo wirklich löschen?</translation>
    </message>
    <message>
        <source>Kanvo timeout. Please check the usb cable and restart the update</source>
        <comment>Mise à jour firmware : le Kanvo ne répond plus</comment>
        <translation>Ein Fehler ist aufgetreten. Bitte stellen Sie sicher, dass Ihr Kanvo angeschlossen und eingeschaltet ist, und starten Sie das Update erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server. Please check your internet connection and restart the update</source>
        <comment>Mise à jour firmware : serveur injoignable</comment>
        <translation>Der Server ist nicht erreichbar. Bitte prüfen Sie Ihre Internetverbindung und starten Sie das Update erneut.</translation>
    </message>
    <message>
        <source>Your client has issued a malformed or illegal request</source>
        <comment>Mise à jour firmware : requête refusée par le serveur</comment>
        <translation>Ein Fehler ist aufgetreten. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Update Error, please contact the application support</source>
        <comment>Mise à jour firmware : autre erreur</comment>
        <translation>Ein Fehler ist aufgetreten. Bitte starten Sie das Update erneut.</translation>
    </message>
    <message>
        <source>Kanvo disconnected. Please check the usb cable and restart the update</source>
        <comment>Mise à jour firmware : Kanvo déconnecté</comment>
        <translation>Kanvo getrennt. Bitte prüfen Sie das USB-Kabel und starten Sie das Update erneut.</translation>
    </message>
    <message>
        <source>No file found</source>
        <comment>Fenêtre des dessins du Kanvo : aucun fichier</comment>
        <translation>Keine Datei gefunden</translation>
    </message>
    <message>
        <source>Loading operation timed out</source>
        <comment>Fenêtre des dessins du Kanvo : délai de chargement dépassé</comment>
        <translation>Zeitüberschreitung beim Laden</translation>
    </message>
    <message>
        <source>Loading your file...</source>
        <comment>Fenêtre des dessins du Kanvo : chargement d&apos;un dessin</comment>
        <translation>Ihre Datei wird geladen...</translation>
    </message>
    <message>
        <source>Select a file!</source>
        <comment>Popup : sélectionner des fichiers</comment>
        <translation>Wählen Sie eine Datei aus!</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected files?</source>
        <comment>Confirmation : suppression des fichiers du Kanvo</comment>
        <translation>Möchten Sie die ausgewählten Dateien wirklich löschen?</translation>
    </message>
    <message>
        <source>Deleting operation timed out</source>
        <comment>Fenêtre des dessins du Kanvo : délai de suppression dépassé</comment>
        <translation>Zeitüberschreitung beim Löschen</translation>
    </message>
    <message>
        <source>Maximum number of layers reached</source>
        <comment>Popup : nombre maximum de calques atteint</comment>
        <translation>Maximale Anzahl an Ebenen erreicht</translation>
    </message>
    <message>
        <source> is connected</source>
        <comment>Notification barre système : suit le nom du Kanvo (connecté)</comment>
        <translation>ist verbunden</translation>
    </message>
    <message>
        <source> is disconnected</source>
        <comment>Notification barre système : suit le nom du Kanvo (déconnecté)</comment>
        <translation>ist getrennt</translation>
    </message>
    <message>
        <source>Erase with your mouse.</source>
        <comment>Astuce : gomme</comment>
        <translation>Radieren Sie mit der Maus oder stecken Sie den magnetischen Ring auf einen Radierstift, um auf Ihrem Kanvo zu radieren.</translation>
    </message>
    <message>
        <source>Spray the paint with the airbrush by pressing the S button.</source>
        <comment>Astuce : aérographe</comment>
        <translation>Sprühen Sie die Farbe mit der Airbrush, indem Sie die Taste S drücken.</translation>
    </message>
    <message>
        <source>Edit that setting if you want to give a smoother look  to your strokes.</source>
        <comment>Astuce : lissage</comment>
        <translation>Ändern Sie diese Einstellung, wenn Ihre Striche glatter wirken sollen.</translation>
    </message>
    <message>
        <source>Your strokes will be more thin on your screen if you draw it faster on your Kanvo.</source>
        <comment>Astuce : sensibilité à la vitesse</comment>
        <translation>Ihre Striche werden auf dem Bildschirm dünner, wenn Sie auf Ihrem Kanvo schneller zeichnen.</translation>
    </message>
    <message>
        <source>Drag’n drop your layers with your cursor into the list to change the order of appearance.</source>
        <comment>Astuce : liste des calques</comment>
        <translation>Ziehen Sie Ihre Ebenen mit dem Mauszeiger in der Liste, um ihre Reihenfolge zu ändern.</translation>
    </message>
    <message>
        <source>Double-click to open the color picker.</source>
        <comment>Astuce : palette de couleurs</comment>
        <translation>Doppelklicken Sie auf die Palette, um die Farbauswahl zu öffnen und einen eigenen Farbton zu mischen.</translation>
    </message>
    <message>
        <source>Press S to spray</source>
        <comment>Texte du curseur de l&apos;aérographe</comment>
        <translation>S drücken</translation>
    </message>
    <message>
        <source>You have reached the maximum number of characters: max 8 characters</source>
        <comment>Renommage du Kanvo : 8 caractères maximum</comment>
        <translation>Sie haben die maximale Zeichenzahl erreicht: höchstens 8 Zeichen</translation>
    </message>
    <message>
        <source>Soft</source>
        <comment>Type de gomme : douce</comment>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>Type de gomme : dure</comment>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Display toolbars</source>
        <comment>Menu affichage : afficher les barres d&apos;outils</comment>
        <translation>Werkzeugleisten anzeigen</translation>
    </message>
    <message>
        <source>Hide toolbars</source>
        <comment>Menu affichage : masquer les barres d&apos;outils</comment>
        <translation>Werkzeugleisten ausblenden</translation>
    </message>
    <message>
        <source>Favorable magnetic environment</source>
        <comment>Titre : environnement magnétique favorable</comment>
        <translation>Günstige magnetische Umgebung</translation>
    </message>
    <message>
        <source>Unfavorable magnetic environment</source>
        <comment>Titre : environnement magnétique défavorable</comment>
        <translation>Ungünstige magnetische Umgebung</translation>
    </message>
    <message>
        <source>Critical magnetic environment</source>
        <comment>Titre : environnement magnétique critique</comment>
        <translation>Kritische magnetische Umgebung</translation>
    </message>
    <message>
        <source>Oooops... An error has occurred. Do you want to recover your last drawing?</source>
        <comment>Popup : récupérer le dernier dessin après un plantage</comment>
        <translation>Hoppla … Ein Fehler ist aufgetreten. Möchten Sie Ihre letzte Zeichnung wiederherstellen?</translation>
    </message>
    <message>
        <source>Pick on Photos</source>
        <comment>Choisir une image dans Photos</comment>
        <translation>Aus Fotos auswählen</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <comment>Prendre une photo</comment>
        <translation>Foto aufnehmen</translation>
    </message>
    <message>
        <source>Press Kanvo right button to spray</source>
        <comment>Astuce aérographe sur mobile</comment>
        <translation>Drücken Sie eine beliebige Taste oben an Ihrem Kanvo, um das Sprühen zu starten und zu beenden.</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>Nom de dossier : non classé</comment>
        <translation>Nicht einsortiert</translation>
    </message>
    <message>
        <source>Artists contents</source>
        <comment>Nom de dossier : contenus d&apos;artistes</comment>
        <translation>Inhalte von Künstlern</translation>
    </message>
    <message>
        <source>Screenless mode</source>
        <comment>Nom de dossier : mode sans écran</comment>
        <translation>Modus ohne Bildschirm</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>Nom par défaut d&apos;un fichier de la galerie</comment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <comment>Nom par défaut d&apos;un dossier de la galerie</comment>
        <translation>Unbenannter Ordner</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Drawing, sketches and creative notes</source>
        <translation>Zeichnungen, Skizzen und kreative Notizen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>© 2026 The Lumetra developers</source>
        <translation>© 2026 Die Lumetra-Entwickler</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
</context>
<context>
    <name>BrushPanel</name>
    <message>
        <source>Low</source>
        <comment>Stroke smoothing level</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Stroke smoothing level</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stroke smoothing level</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Speed sensitivity level</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Speed sensitivity level</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Speed sensitivity level</comment>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>CloseWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>CustomProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FileDeletingWindow</name>
    <message>
        <source>Deleting files</source>
        <translation>Dateien werden gelöscht</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <source>successfully deleted</source>
        <translation>Erfolgreich gelöscht</translation>
    </message>
</context>
<context>
    <name>FileLoadingWindow</name>
    <message>
        <source>Loading files</source>
        <translation>Dateien werden geladen</translation>
    </message>
    <message>
        <source>currentFile</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message numerus="yes">
        <source>successfully imported</source>
        <extracomment>Follows the number of drawings imported</extracomment>
        <translation>
            <numerusform>erfolgreich importiert</numerusform>
            <numerusform>erfolgreich importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message numerus="yes">
        <source>corrupted files </source>
        <extracomment>Follows the number of drawings not imported, before their names</extracomment>
        <translation>
            <numerusform>beschädigte Datei </numerusform>
            <numerusform>beschädigte Dateien </numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Jetzt öffnen</translation>
    </message>
</context>
<context>
    <name>FirstLaunchFunnel</name>
    <message>
        <source>Welcome page</source>
        <comment>Welcome page title</comment>
        <translation>Willkommen bei Lumetra</translation>
    </message>
    <message>
        <source>Precautions</source>
        <comment>Precautions page title</comment>
        <translation>Hinweise für optimale Ergebnisse</translation>
    </message>
    <message>
        <source>Buttons</source>
        <comment>Buttons page title</comment>
        <translation>Schalten Sie Ihren Kanvo ein</translation>
    </message>
    <message>
        <source>ON / OFF</source>
        <comment>Buttons page animation caption</comment>
        <translation>EIN / AUS</translation>
    </message>
    <message>
        <source>Connect the Kanvo</source>
        <comment>Connect page title</comment>
        <translation>Schließen Sie den Kanvo an</translation>
    </message>
    <message>
        <source>Paper position</source>
        <comment>Paper page title</comment>
        <translation>So legen Sie Ihr Papier auf den Kanvo</translation>
    </message>
    <message>
        <source>Leds</source>
        <comment>Leds page title</comment>
        <translation>So erkennen Sie, ob der Kanvo Ihren Stift erfasst</translation>
    </message>
    <message>
        <source>The Ring ?</source>
        <comment>Ring page title</comment>
        <translation>So verwenden Sie den Ring</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <translation>Folgen Sie den Anweisungen, um Ihren Kanvo zu verbinden, und lassen Sie Ihrer Kreativität freien Lauf.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Precautions page description</comment>
        <translation>Halten Sie alle magnetischen Gegenstände mindestens 20 cm vom Kanvo entfernt (Metallgegenstände, Lautsprecher, Magnete, Telefone usw.).

Halten Sie den orvo-Stift oder den Ring fern, während der Kanvo startet.

Stellen Sie den Kanvo nicht auf einen Tisch mit Metallteilen.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Buttons page description</comment>
        <translation>Halten Sie die EIN/AUS-Taste gedrückt, um Ihren Kanvo einzuschalten.

Wechseln Sie mit der EIN/AUS-Taste zwischen den Modi:

USB-Verbindung — weiße LED
BLE-Verbindung — blaue LED
Modus ohne Bildschirm — grüne LED</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Connect page description</comment>
        <translation>Verbinden Sie den Kanvo über das USB-Kabel mit Ihrem Computer.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Paper page description</comment>
        <translation>Legen Sie Ihr Blatt zwischen die 4 Markierungen.
Verschieben Sie das Blatt nicht, während Sie den Kanvo benutzen.

Befestigen Sie Ihr Blatt mit den Klammern.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Leds page description</comment>
        <translation>Die vordere LED leuchtet weiß, wenn der Stift erkannt wird.

Sie leuchtet violett, wenn die Stiftspitze das Papier berührt.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Ring page description</comment>
        <translation>Schieben Sie den Ring auf ein geeignetes Zeichenwerkzeug.
Stellen Sie den Ring mithilfe des orvo-Stifts auf den richtigen Abstand ein.
Richten Sie den Magneten so aus, dass er senkrecht zu Ihrem Werkzeug bleibt.

Halten Sie die Taste oben rechts an Ihrem Kanvo gedrückt (eine violette LED blinkt langsam).
Setzen Sie die Spitze Ihres Werkzeugs in die Mitte des Kanvo und lassen Sie dann die Taste los.

Wiederholen Sie diesen Vorgang bei jedem Werkzeugwechsel (orvo-Stift oder Ring).</translation>
    </message>
    <message>
        <source>Download the Quick Start Guide
</source>
        <comment>Finish page button</comment>
        <translation>Laden Sie die Schnellstartanleitung herunter
</translation>
    </message>
    <message>
        <source>
and become a Kanvo expert!</source>
        <comment>Finish page label</comment>
        <translation>
und werden Sie zum Kanvo-Profi!</translation>
    </message>
</context>
<context>
    <name>GIFCreatorWindow</name>
    <message>
        <source>GIF export</source>
        <translation>GIF-Export</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
</context>
<context>
    <name>HIDWindow</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Turn your kanvo into a graphic tablet!</source>
        <translation>Verwandeln Sie Ihren Kanvo in ein Grafiktablett!</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>The only multipurpose tool that&apos;s compatible with all creative types!</source>
        <translation>Das einzige vielseitige Werkzeug für alle Kreativen!</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>IconWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>KanvoWindow</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Kanvo version </source>
        <translation>Kanvo-Version</translation>
    </message>
    <message>
        <source>Kanvo</source>
        <translation>Kanvo</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>Memory left </source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>Memory left, in megabytes</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Number of drawings </source>
        <translation>Anzahl der Zeichnungen</translation>
    </message>
    <message>
        <source>Import drawings</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Name</translation>
    </message>
    <message>
        <source>Double click to rename</source>
        <translation>Zum Umbenennen doppelklicken</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Akkustand</translation>
    </message>
    <message>
        <source>Your Kanvo cannot store these characters: %1</source>
        <translation>Ihr Kanvo kann diese Zeichen nicht speichern: %1</translation>
    </message>
    <message>
        <source>No update server is configured, so the Kanvo cannot be updated.</source>
        <translation>Es ist kein Update-Server eingerichtet, daher kann der Kanvo nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Your Kanvo is being used by another program. Please close that program and try again.</source>
        <translation>Ihr Kanvo wird von einem anderen Programm verwendet. Bitte schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your Kanvo cannot be opened: the lock file %1 belongs to no running program or is damaged. Remove that file and try again.</source>
        <translation>Ihr Kanvo kann nicht geöffnet werden: Die Sperrdatei %1 gehört zu keinem laufenden Programm oder ist beschädigt. Bitte löschen Sie diese Datei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your Kanvo cannot be opened: its port did not open in time, probably because of a damaged lock file in the folder %1. Remove the Kanvo&apos;s lock files from that folder (their names start with LCK..) and try again.</source>
        <translation>Ihr Kanvo kann nicht geöffnet werden: Sein Anschluss hat sich nicht rechtzeitig geöffnet, vermutlich wegen einer beschädigten Sperrdatei im Ordner %1. Bitte löschen Sie die Sperrdateien des Kanvo aus diesem Ordner (ihre Namen beginnen mit LCK..) und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>KanvosListWindow</name>
    <message>
        <source>Select the Kanvo you want to connect</source>
        <translation>Wählen Sie den Kanvo aus, den Sie verbinden möchten</translation>
    </message>
    <message>
        <source>Connect your Kanvo</source>
        <translation>Kanvo verbinden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A Kanvo update is available !</source>
        <translation>Ein Kanvo-Update ist verfügbar!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Your drawing could not be saved to %1</source>
        <translation>Ihre Zeichnung konnte nicht unter %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Your drawing is not being saved automatically: Lumetra cannot write its copy in %1 (%2). Save your drawing to keep it. Automatic saving resumes by itself as soon as the folder can be written again.</source>
        <translation>Ihre Zeichnung wird nicht automatisch gesichert: Lumetra kann seine Kopie nicht in %1 schreiben (%2). Speichern Sie Ihre Zeichnung, um sie zu behalten. Die automatische Sicherung setzt von selbst wieder ein, sobald der Ordner wieder beschreibbar ist.</translation>
    </message>
    <message>
        <source>Your drawing is not being saved automatically: every autosave copy is held by another running Lumetra. Save your drawing to keep it.</source>
        <translation>Ihre Zeichnung wird nicht automatisch gesichert: Jede Sicherungskopie wird von einem anderen laufenden Lumetra belegt. Speichern Sie Ihre Zeichnung, um sie zu behalten.</translation>
    </message>
    <message>
        <source>The drawing left behind when Lumetra last closed unexpectedly is kept as it is and will be offered back at a later start.</source>
        <translation>Die Zeichnung, die beim letzten unerwarteten Beenden von Lumetra zurückgeblieben ist, bleibt unverändert erhalten und wird Ihnen bei einem späteren Start wieder angeboten.</translation>
    </message>
    <message>
        <source>cause unknown</source>
        <translation>Ursache unbekannt</translation>
    </message>
    <message>
        <source>%1 could not be read: the file is missing or you are not allowed to open it.</source>
        <translation>%1 konnte nicht gelesen werden: Die Datei fehlt oder Sie dürfen sie nicht öffnen.</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of Lumetra. Please update Lumetra to open it.</source>
        <translation>%1 wurde mit einer neueren Version von Lumetra erstellt. Bitte aktualisieren Sie Lumetra, um die Datei zu öffnen.</translation>
    </message>
    <message>
        <source>%1 is too large to open: its pictures need more memory than a drawing may use.</source>
        <translation>%1 ist zu groß zum Öffnen: Die Bilder darin brauchen mehr Speicher, als eine Zeichnung belegen darf.</translation>
    </message>
    <message>
        <source>%1 is damaged or is not a Lumetra drawing.</source>
        <translation>%1 ist beschädigt oder keine Lumetra-Zeichnung.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is damaged and was opened only in part: %n stroke(s) could not be read and were left out. Your next save asks for a new name, so that the original file is kept.</source>
        <translation>
            <numerusform>%1 ist beschädigt und konnte nur teilweise geöffnet werden: %n Strich konnte nicht gelesen werden und wurde weggelassen. Beim nächsten Speichern werden Sie nach einem neuen Namen gefragt, damit die Originaldatei erhalten bleibt.</numerusform>
            <numerusform>%1 ist beschädigt und konnte nur teilweise geöffnet werden: %n Striche konnten nicht gelesen werden und wurden weggelassen. Beim nächsten Speichern werden Sie nach einem neuen Namen gefragt, damit die Originaldatei erhalten bleibt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was exported: the folder %1 does not exist.</source>
        <translation>Es wurde nichts exportiert: Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Nothing was exported: you are not allowed to write in the folder %1.</source>
        <translation>Es wurde nichts exportiert: Sie dürfen nicht in den Ordner %1 schreiben.</translation>
    </message>
    <message>
        <source>Nothing was exported: %1 could not be written.</source>
        <translation>Es wurde nichts exportiert: %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Nothing was exported: the picture of the drawing could not be made.</source>
        <translation>Es wurde nichts exportiert: Das Bild der Zeichnung konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Lumetra Export Format</source>
        <comment>Name of the drawing files in the open and save dialogs</comment>
        <translation>Lumetra-Exportformat</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Recently opened files</source>
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Support...</source>
        <translation>Support...</translation>
    </message>
    <message>
        <source>About Lumetra...</source>
        <translation>Über Lumetra...</translation>
    </message>
    <message>
        <source>Switch sketch orientation</source>
        <translation>Ausrichtung der Skizze wechseln</translation>
    </message>
    <message>
        <source>Tutorial...</source>
        <translation>Einführung...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Status...</translation>
    </message>
    <message>
        <source>Import drawings...</source>
        <translation>Zeichnungen importieren...</translation>
    </message>
    <message>
        <source>Video export...</source>
        <translation>Videoexport...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Absturz</translation>
    </message>
    <message>
        <source>Send a log report...</source>
        <translation>Protokollbericht senden...</translation>
    </message>
    <message>
        <source>GIF export...</source>
        <translation>GIF-Export...</translation>
    </message>
    <message>
        <source>Your GIF has been successfully exported.</source>
        <translation>Ihr GIF wurde erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>GIF export failed. Please contact support.</source>
        <translation>Der GIF-Export ist fehlgeschlagen. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Display bottom bar</source>
        <translation>Untere Leiste anzeigen</translation>
    </message>
    <message>
        <source>3D cartesian system</source>
        <translation>Kartesisches 3D-Koordinatensystem</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Undo/Redo stack</source>
        <translation>Rückgängig/Wiederholen-Stapel</translation>
    </message>
    <message>
        <source>Import image...</source>
        <translation>Bild importieren...</translation>
    </message>
    <message>
        <source>Display toolbars</source>
        <translation>Werkzeugleisten anzeigen</translation>
    </message>
    <message>
        <source>Quick start guide...</source>
        <translation>Schnellstartanleitung...</translation>
    </message>
    <message>
        <source>Reset default settings for this brush</source>
        <translation>Standardeinstellungen dieses Pinsels wiederherstellen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Kanvo</source>
        <translation>Kanvo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Your drawing was not saved: a drawing file name ends with %1 (%2)</source>
        <translation>Ihre Zeichnung wurde nicht gespeichert: Der Name einer Zeichnungsdatei muss auf %1 enden (%2)</translation>
    </message>
</context>
<context>
    <name>MediaCreatorWindow</name>
    <message>
        <source>Video export</source>
        <translation>Videoexport</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>A5 (1240 x 874)</source>
        <translation>A5 (1240 x 874)</translation>
    </message>
    <message>
        <source>A5 (874 x 1240)</source>
        <translation>A5 (874 x 1240)</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>second(s)</source>
        <translation>Sekunde(n)</translation>
    </message>
    <message>
        <source>Important : your final drawing will appear for 2 additional seconds at the end of the video.</source>
        <translation>Wichtig: Ihre fertige Zeichnung wird am Ende des Videos 2 Sekunden länger angezeigt.</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Lumetra Studio</source>
        <translation>Studiomodus</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Load undo/redo actions</source>
        <translation>Rückgängig-Verlauf mit der Zeichnung speichern</translation>
    </message>
    <message>
        <source>This increases significantly the loading of the drawing.</source>
        <translation>Diese Option verlängert die Ladezeit der Zeichnung deutlich.</translation>
    </message>
    <message>
        <source>Enable drawing with mouse</source>
        <translation>Zeichnen mit der Maus erlauben</translation>
    </message>
    <message>
        <source>Enable perturbation widget</source>
        <translation>Störungserkennung aktivieren</translation>
    </message>
    <message>
        <source>Display 3D cursor</source>
        <translation>3D-Cursor anzeigen</translation>
    </message>
    <message>
        <source>Add a temp save of your drawing</source>
        <translation>Eine temporäre Sicherung Ihrer Zeichnung anlegen</translation>
    </message>
    <message>
        <source>Reset Tips</source>
        <translation>Tipps zurücksetzen</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Drawings, sketches, and creative notes</source>
        <translation>Zeichnungen, Skizzen und kreative Notizen</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialisierung...</translation>
    </message>
</context>
<context>
    <name>StandaloneWindow</name>
    <message>
        <source>Load files</source>
        <translation>Dateien laden</translation>
    </message>
    <message>
        <source>Selected files</source>
        <translation>Ausgewählte Dateien</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Dateien insgesamt</translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
</context>
<context>
    <name>ToolBar3D</name>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Stabilizer</source>
        <translation>Stabilisator</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Bildaufbau</translation>
    </message>
    <message>
        <source>Camera-Object distance</source>
        <translation>Abstand Kamera–Objekt</translation>
    </message>
    <message>
        <source>Blur effect</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>.mp4</source>
        <translation>.mp4</translation>
    </message>
    <message>
        <source>Plane composition</source>
        <translation>Aufbau der Ebenen</translation>
    </message>
</context>
<context>
    <name>PerturbationWidget</name>
    <message>
        <source>Magnetic Environment</source>
        <translation>Magnetische Umgebung</translation>
    </message>
    <message>
        <source>Connect your Kanvo (USB) for more information on it&apos;s state.</source>
        <translation>Schließen Sie Ihren Kanvo (USB) an, um mehr über seinen Zustand zu erfahren.</translation>
    </message>
    <message>
        <source>Your Kanvo has been incorrectly turned on</source>
        <translation>Ihr Kanvo wurde nicht richtig eingeschaltet</translation>
    </message>
    <message>
        <source>Move all magnetic disrupters 20 cm away from the Kanvo</source>
        <translation>Entfernen Sie alle magnetischen Störquellen mindestens 20 cm vom Kanvo</translation>
    </message>
    <message>
        <source>Keep your orvo pen or ring away and click here</source>
        <translation>Halten Sie Ihren orvo-Stift oder Ring fern und klicken Sie hier</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Favorable magnetic environment</source>
        <translation>Günstige magnetische Umgebung</translation>
    </message>
    <message>
        <source>This indicator is intended to help you optimize the performance of your Kanvo.</source>
        <translation>Diese Anzeige hilft Ihnen, die Leistung Ihres Kanvo zu optimieren.</translation>
    </message>
    <message>
        <source>Unfavorable magnetic environment</source>
        <translation>Ungünstige magnetische Umgebung</translation>
    </message>
    <message>
        <source>If the disturbances persist, keep your orvo pen or ring away and click here</source>
        <translation>Wenn die Störungen anhalten, halten Sie Ihren orvo-Stift oder Ring fern und klicken Sie hier</translation>
    </message>
    <message>
        <source>Critical magnetic environment</source>
        <translation>Kritische magnetische Umgebung</translation>
    </message>
    <message>
        <source>Magnetic environment</source>
        <translation>Magnetische Umgebung</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Orvo pens and rings</source>
        <translation>orvo-Stifte und Rings</translation>
    </message>
    <message>
        <source>Electronic devices (smartphones,  ipad, ...)</source>
        <translation>Elektronische Geräte (Smartphones, iPad ...)</translation>
    </message>
    <message>
        <source>Headphones, speakers, ...</source>
        <translation>Kopfhörer, Lautsprecher ...</translation>
    </message>
    <message>
        <source> Metallic objects (metal table stand, screw, ...)</source>
        <translation>Gegenstände aus Metall (Tischgestell, Schrauben ...)</translation>
    </message>
</context>
<context>
    <name>UpdateAppWindow</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>Neues Update verfügbar!</translation>
    </message>
    <message>
        <source>Description missing.</source>
        <translation>Genießen Sie mit dieser aktualisierten Lumetra-Version und ihren neuen Funktionen ein noch besseres Erlebnis mit dem Kanvo.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmWindow</name>
    <message>
        <source>An express update is available for your Kanvo</source>
        <translation>Für Ihren Kanvo ist ein Express-Update verfügbar</translation>
    </message>
    <message>
        <source>10s tops, let&apos;s go!</source>
        <translation>Los geht&apos;s, max. 10 s!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Please connect and turn on your Kanvo</source>
        <translation>Kanvo anschließen und einschalten</translation>
    </message>
    <message>
        <source>Don&apos;t turn off your Kanvo</source>
        <translation>Schalten Sie Ihren Kanvo nicht aus</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Update läuft</translation>
    </message>
    <message>
        <source>Turn on your Kanvo</source>
        <translation>Schalten Sie Ihren Kanvo ein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update succeeded!</source>
        <translation>Update erfolgreich!</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>- Make sure your Kanvo is connected on USB mode 
( LED shines white ).</source>
        <translation>- Verbinden Sie Ihren Kanvo im USB-Modus
(die LED leuchtet weiß).</translation>
    </message>
    <message>
        <source>An error has occured</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Ask for help</source>
        <translation>Hilfe anfordern</translation>
    </message>
</context>
<context>
    <name>WaitingWindow</name>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
</context>
</TS>
