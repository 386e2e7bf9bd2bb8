<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>InternalTraduction</name>
    <message>
        <source>New update is available. Would you like to install it now?</source>
        <comment>Popup MainWindow : mise à jour de l&apos;application disponible</comment>
        <translation>A new update is available. Would you like to install it now?</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Titre de la fenêtre Enregistrer sous</comment>
        <translation>Save</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Titre de la fenêtre d&apos;impression</comment>
        <translation>Print</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Titre de la fenêtre d&apos;ouverture de fichier</comment>
        <translation>Open</translation>
    </message>
    <message>
        <source>Color picker</source>
        <comment>Titre de la fenêtre de la palette de couleurs</comment>
        <translation>Color picker</translation>
    </message>
    <message>
        <source>Browse</source>
        <comment>Titre du sélecteur de dossier de l&apos;export GIF</comment>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Preferences</source>
        <comment>Titre du menu contextuel : préférences</comment>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Opacity(%)</source>
        <comment>Paramètre de brosse : opacité</comment>
        <translation>Opacity (%)</translation>
    </message>
    <message>
        <source>Size(mm)</source>
        <comment>Paramètre de brosse : épaisseur</comment>
        <translation>Size (mm)</translation>
    </message>
    <message>
        <source>Pen stroke smoothing</source>
        <comment>Paramètre de brosse : lissage des traits</comment>
        <translation>Stroke smoothing</translation>
    </message>
    <message>
        <source>Hardness</source>
        <comment>Paramètre de brosse : dureté</comment>
        <translation>Hardness</translation>
    </message>
    <message>
        <source>Speed sensitivity</source>
        <comment>Paramètre de brosse : sensibilité à la vitesse</comment>
        <translation>Speed sensitivity</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Bouton de paramètre de brosse : niveau bas</comment>
        <translation>Low</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Bouton de paramètre de brosse : niveau moyen</comment>
        <translation>Average</translation>
    </message>
    <message>
        <source>Hight</source>
        <comment>Bouton de paramètre de brosse : niveau haut</comment>
        <translation>High</translation>
    </message>
    <message>
        <source>Your drawing is empty</source>
        <comment>Popup : export vidéo d&apos;un dessin vide</comment>
        <translation>Your drawing is blank.</translation>
    </message>
    <message>
        <source>File already exists, do you want to override it?</source>
        <comment>Popup : le fichier existe déjà</comment>
        <translation>This file already exists. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <comment>Popup export : nom de fichier invalide</comment>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>File is locked!</source>
        <comment>Popup : dessin verrouillé par une opération en cours</comment>
        <translation>This file is currently being processed!</translation>
    </message>
    <message>
        <source>Screenshot list is empty</source>
        <comment>Popup : aucune capture pour l&apos;export GIF</comment>
        <translation>Screenshot list is empty</translation>
    </message>
    <message>
        <source>This actions will delete all the screenshots. Are you sure to continue?</source>
        <comment>Confirmation : suppression de toutes les captures GIF</comment>
        <translation>This action will delete all of the screenshots. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Maximum number of screenshots reached</source>
        <comment>Notification : nombre maximum de captures atteint</comment>
        <translation>Maximum number of screenshots reached</translation>
    </message>
    <message>
        <source>Replay</source>
        <comment>Bouton du menu gauche : replay</comment>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Layers</source>
        <comment>Bouton du menu gauche : calques</comment>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Papers</source>
        <comment>Bouton du menu gauche : papiers</comment>
        <translation>Papers</translation>
    </message>
    <message>
        <source>Import image</source>
        <comment>Bouton du menu gauche : import d&apos;image ; titre du choix d&apos;image</comment>
        <translation>Import image</translation>
    </message>
    <message>
        <source>Would you like to save your drawing?</source>
        <comment>Popup : fermeture avec un dessin non enregistré</comment>
        <translation>Do you want to save the changes made to the drawing?</translation>
    </message>
    <message>
        <source>New sketch</source>
        <comment>Nom par défaut d&apos;un dessin</comment>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>This file is corrupted, please contact the application supprort</source>
        <comment>Popup : fichier de dessin corrompu</comment>
        <translation>Unable to open this file with the current Lumetra version</translation>
    </message>
    <message>
        <source>The file may have been moved or deleted</source>
        <comment>Popup : fichier récent introuvable</comment>
        <translation>The file may have been moved or deleted.</translation>
    </message>
    <message>
        <source>An error occurs during import image process, please contact the application support</source>
        <comment>Popup : échec du chargement de l&apos;image importée</comment>
        <translation>An error occurred during the image importing process. Please contact support.</translation>
    </message>
    <message>
        <source>Can not import this picture. Please, make sure that your picture is less than 6 mo</source>
        <comment>Popup : image importée trop lourde</comment>
        <translation>Maximum picture size: 6 MB</translation>
    </message>
    <message>
        <source>Media export succeeded</source>
        <comment>Export média : succès</comment>
        <translation>Your video has been successfully exported.</translation>
    </message>
    <message>
        <source>Media export failed, please contact the application support</source>
        <comment>Export média : échec</comment>
        <translation>Video export failed. Please contact support.</translation>
    </message>
    <message>
        <source>Pencil</source>
        <comment>Nom de brosse : crayon graphite</comment>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>Ballpoint pen</source>
        <comment>Nom de brosse : stylo bille</comment>
        <translation>Ballpoint pen</translation>
    </message>
    <message>
        <source>Marker</source>
        <comment>Nom de brosse : marqueur</comment>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Chalk</source>
        <comment>Nom de brosse : pastel gras</comment>
        <translation>Chalk</translation>
    </message>
    <message>
        <source>Felt</source>
        <comment>Nom de brosse : feutre</comment>
        <translation>Felt-tip pen</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <comment>Nom de brosse : aérographe</comment>
        <translation>Airbrush</translation>
    </message>
    <message>
        <source>Eraser</source>
        <comment>Nom de brosse : gomme</comment>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Loading brushes...</source>
        <comment>Écran de démarrage : lecture des brosses</comment>
        <translation>Loading brushes...</translation>
    </message>
    <message>
        <source>Loading pens...</source>
        <comment>Écran de démarrage : lecture des stylos</comment>
        <translation>Loading pens...</translation>
    </message>
    <message>
        <source>Loading layer </source>
        <comment>Écran de démarrage : lecture d&apos;un calque (suivi de son numéro)</comment>
        <translation>Loading layer </translation>
    </message>
    <message>
        <source>(add layer)</source>
        <comment>Annuler/rétablir : calque ajouté</comment>
        <translation>(add layer)</translation>
    </message>
    <message>
        <source>(remove layer)</source>
        <comment>Annuler/rétablir : calque supprimé</comment>
        <translation>(remove layer)</translation>
    </message>
    <message>
        <source>(move layer)</source>
        <comment>Annuler/rétablir : calque déplacé</comment>
        <translation>(move layer)</translation>
    </message>
    <message>
        <source>(new stroke)</source>
        <comment>Annuler/rétablir : nouveau trait</comment>
        <translation>(new stroke)</translation>
    </message>
    <message>
        <source>Minimum required OpenGL 3.0 / ES 2.0 not found!</source>
        <comment>Popup : version OpenGL insuffisante</comment>
        <translation>Minimum configuration required: OpenGL 3.0 / ES 2.0</translation>
    </message>
    <message>
        <source>Loading shaders...</source>
        <comment>Écran de démarrage : compilation des shaders</comment>
        <translation>Loading shaders...</translation>
    </message>
    <message>
        <source>Generating FBO...</source>
        <comment>Écran de démarrage : création des framebuffers</comment>
        <translation>Generating FBO...</translation>
    </message>
    <message>
        <source>Generating textures...</source>
        <comment>Écran de démarrage : création des textures</comment>
        <translation>Generating textures...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Menu contextuel : annuler</comment>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>Menu contextuel : rétablir</comment>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Drawing layer </source>
        <comment>Écran de démarrage : dessin d&apos;un calque (suivi de son numéro)</comment>
        <translation>Drawing layer </translation>
    </message>
    <message>
        <source>Paper</source>
        <comment>Export PSD : nom du calque de fond</comment>
        <translation>Background paper</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <comment>Nom par défaut d&apos;un calque (%1 = numéro)</comment>
        <translation>Layer %1</translation>
    </message>
    <message>
        <source>Loading your file...</source>
        <comment>Fenêtre d&apos;attente MainWindow : chargement d&apos;un dessin</comment>
        <translation>Loading your file...</translation>
    </message>
    <message>
        <source>Do you really want to delete this layer?</source>
        <comment>Confirmation : suppression d&apos;un calque</comment>
        <translation>Do you really want to delete this layer?</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Bouton OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Bouton Annuler</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> deleted files</source>
        <comment>Fenêtre Kanvo : suit le nombre de fichiers supprimés</comment>
        <translation> deleted files</translation>
    </message>
    <message>
        <source> imported files</source>
        <comment>Fenêtre Kanvo : suit le nombre de fichiers importés</comment>
        <translation> imported files</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>Bouton Kanvo : connecter</comment>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <comment>Bouton Kanvo : déconnecter</comment>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Connecting</source>
        <comment>Bouton Kanvo : connexion en cours</comment>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <comment>Bouton Kanvo : déconnexion en cours</comment>
        <translation>Disconnecting</translation>
    </message>
    <message>
        <source>Your Kanvo is connected</source>
        <comment>Fenêtre Kanvo : appareil connecté</comment>
        <translation>Your Kanvo is connected</translation>
    </message>
    <message>
        <source>Your Kanvo is disconnected</source>
        <comment>Fenêtre des dessins du Kanvo : aucun appareil détecté</comment>
        <translation>Kanvo is disconnected</translation>
    </message>
    <message>
        <source>Kanvo is no longer available</source>
        <comment>Popup : Kanvo injoignable</comment>
        <translation>Connection failed. Please make sure you have plugged in and turned on your Kanvo.</translation>
    </message>
    <message>
        <source>Kanvo name</source>
        <comment>Nom par défaut du Kanvo quand aucun n&apos;est détecté</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Bouton Kanvo : mettre à jour le firmware</comment>
        <translation>Update</translation>
    </message>
    <message>
        <source>Cancel update</source>
        <comment>Bouton Kanvo : arrêter la mise à jour</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Updated</source>
        <comment>Bouton Kanvo : firmware à jour</comment>
        <translation>Updated</translation>
    </message>
    <message>
        <source>Do you really want to clear your Kanvo memory?</source>
        <comment>Confirmation : effacer la mémoire du Kanvo</comment>
        <translation>Do you really want to clear your Kanvo&apos;s memory?</translation>
    </message>
    <message>
        <source>Kanvo timeout. Please check the usb cable and restart the update</source>
        <comment>Mise à jour firmware : le Kanvo ne répond plus</comment>
        <translation>An error occurred. Please make sure you have plugged in and turned on your Kanvo, then restart the update.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server. Please check your internet connection and restart the update</source>
        <comment>Mise à jour firmware : serveur injoignable</comment>
        <translation>An error occurred. Please check your Internet connection and restart the update.</translation>
    </message>
    <message>
        <source>Your client has issued a malformed or illegal request</source>
        <comment>Mise à jour firmware : requête refusée par le serveur</comment>
        <translation>An error occurred. Please contact support.</translation>
    </message>
    <message>
        <source>Update Error, please contact the application support</source>
        <comment>Mise à jour firmware : autre erreur</comment>
        <translation>An error occurred. Please restart the update.</translation>
    </message>
    <message>
        <source>Kanvo disconnected. Please check the usb cable and restart the update</source>
        <comment>Mise à jour firmware : Kanvo déconnecté</comment>
        <translation>Connection lost. Please make sure you have plugged in and turned on your Kanvo, then restart the update.</translation>
    </message>
    <message>
        <source>No file found</source>
        <comment>Fenêtre des dessins du Kanvo : aucun fichier</comment>
        <translation>No file found</translation>
    </message>
    <message>
        <source>Loading operation timed out</source>
        <comment>Fenêtre des dessins du Kanvo : délai de chargement dépassé</comment>
        <translation>An error occurred: operation timed out</translation>
    </message>
    <message>
        <source>Loading your file...</source>
        <comment>Fenêtre des dessins du Kanvo : chargement d&apos;un dessin</comment>
        <translation>Loading your file...</translation>
    </message>
    <message>
        <source>Select a file!</source>
        <comment>Popup : sélectionner des fichiers</comment>
        <translation>Select a file!</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected files?</source>
        <comment>Confirmation : suppression des fichiers du Kanvo</comment>
        <translation>Do you really want to delete the selected files?</translation>
    </message>
    <message>
        <source>Deleting operation timed out</source>
        <comment>Fenêtre des dessins du Kanvo : délai de suppression dépassé</comment>
        <translation>An error occurred: operation timed out</translation>
    </message>
    <message>
        <source>Maximum number of layers reached</source>
        <comment>Popup : nombre maximum de calques atteint</comment>
        <translation>Maximum number of layers reached</translation>
    </message>
    <message>
        <source> is connected</source>
        <comment>Notification barre système : suit le nom du Kanvo (connecté)</comment>
        <translation>is connected</translation>
    </message>
    <message>
        <source> is disconnected</source>
        <comment>Notification barre système : suit le nom du Kanvo (déconnecté)</comment>
        <translation>is disconnected</translation>
    </message>
    <message>
        <source>Erase with your mouse.</source>
        <comment>Astuce : gomme</comment>
        <translation>Erase with your mouse, or slip the magnetic Ring onto an eraser pen to erase on your Kanvo.</translation>
    </message>
    <message>
        <source>Spray the paint with the airbrush by pressing the S button.</source>
        <comment>Astuce : aérographe</comment>
        <translation>Spray the paint with the airbrush by pressing the S key.</translation>
    </message>
    <message>
        <source>Edit that setting if you want to give a smoother look  to your strokes.</source>
        <comment>Astuce : lissage</comment>
        <translation>Edit this setting if you want to give a smoother look to your strokes.</translation>
    </message>
    <message>
        <source>Your strokes will be more thin on your screen if you draw it faster on your Kanvo.</source>
        <comment>Astuce : sensibilité à la vitesse</comment>
        <translation>Your strokes will appear thinner on your screen if you draw faster on your Kanvo.</translation>
    </message>
    <message>
        <source>Drag’n drop your layers with your cursor into the list to change the order of appearance.</source>
        <comment>Astuce : liste des calques</comment>
        <translation>Drag and drop your layers to change the order of their appearance.</translation>
    </message>
    <message>
        <source>Double-click to open the color picker.</source>
        <comment>Astuce : palette de couleurs</comment>
        <translation>Double-click on the palette to open the color picker and create a custom shade.</translation>
    </message>
    <message>
        <source>Press S to spray</source>
        <comment>Texte du curseur de l&apos;aérographe</comment>
        <translation>Press S</translation>
    </message>
    <message>
        <source>You have reached the maximum number of characters: max 8 characters</source>
        <comment>Renommage du Kanvo : 8 caractères maximum</comment>
        <translation>You have reached the maximum number of characters: max. 8 characters</translation>
    </message>
    <message>
        <source>Soft</source>
        <comment>Type de gomme : douce</comment>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>Type de gomme : dure</comment>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Display toolbars</source>
        <comment>Menu affichage : afficher les barres d&apos;outils</comment>
        <translation>Display toolbars</translation>
    </message>
    <message>
        <source>Hide toolbars</source>
        <comment>Menu affichage : masquer les barres d&apos;outils</comment>
        <translation>Hide toolbars</translation>
    </message>
    <message>
        <source>Favorable magnetic environment</source>
        <comment>Titre : environnement magnétique favorable</comment>
        <translation>Favorable magnetic environment</translation>
    </message>
    <message>
        <source>Unfavorable magnetic environment</source>
        <comment>Titre : environnement magnétique défavorable</comment>
        <translation>Unfavorable magnetic environment</translation>
    </message>
    <message>
        <source>Critical magnetic environment</source>
        <comment>Titre : environnement magnétique critique</comment>
        <translation>Critical magnetic environment</translation>
    </message>
    <message>
        <source>Oooops... An error has occurred. Do you want to recover your last drawing?</source>
        <comment>Popup : récupérer le dernier dessin après un plantage</comment>
        <translation>Oops! An error has occurred. Do you want to recover your last drawing?</translation>
    </message>
    <message>
        <source>Pick on Photos</source>
        <comment>Choisir une image dans Photos</comment>
        <translation>Pick from Photos</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <comment>Prendre une photo</comment>
        <translation>Take a picture</translation>
    </message>
    <message>
        <source>Press Kanvo right button to spray</source>
        <comment>Astuce aérographe sur mobile</comment>
        <translation>Press any button on top of your Kanvo to start and stop spraying.</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>Nom de dossier : non classé</comment>
        <translation>Unclassified</translation>
    </message>
    <message>
        <source>Artists contents</source>
        <comment>Nom de dossier : contenus d&apos;artistes</comment>
        <translation>Artists&apos; content</translation>
    </message>
    <message>
        <source>Screenless mode</source>
        <comment>Nom de dossier : mode sans écran</comment>
        <translation>Screenless mode</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>Nom par défaut d&apos;un fichier de la galerie</comment>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <comment>Nom par défaut d&apos;un dossier de la galerie</comment>
        <translation>Untitled folder</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Drawing, sketches and creative notes</source>
        <translation>Drawings, sketches, and creative notes</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>© 2026 The Lumetra developers</source>
        <translation>© 2026 The Lumetra developers</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>License</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
</context>
<context>
    <name>BrushPanel</name>
    <message>
        <source>Low</source>
        <comment>Stroke smoothing level</comment>
        <translation>Low</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Stroke smoothing level</comment>
        <translation>Average</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stroke smoothing level</comment>
        <translation>High</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Speed sensitivity level</comment>
        <translation>Low</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Speed sensitivity level</comment>
        <translation>Average</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Speed sensitivity level</comment>
        <translation>High</translation>
    </message>
</context>
<context>
    <name>CloseWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CustomProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FileDeletingWindow</name>
    <message>
        <source>Deleting files</source>
        <translation>Deleting files</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Current file</translation>
    </message>
    <message>
        <source>successfully deleted</source>
        <translation>Successfully deleted</translation>
    </message>
</context>
<context>
    <name>FileLoadingWindow</name>
    <message>
        <source>Loading files</source>
        <translation>Loading files</translation>
    </message>
    <message>
        <source>currentFile</source>
        <translation>currentFile</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message numerus="yes">
        <source>successfully imported</source>
        <extracomment>Follows the number of drawings imported</extracomment>
        <translation>
            <numerusform>successfully imported</numerusform>
            <numerusform>successfully imported</numerusform>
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
            <numerusform>corrupted file </numerusform>
            <numerusform>corrupted files </numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Open now</translation>
    </message>
</context>
<context>
    <name>FirstLaunchFunnel</name>
    <message>
        <source>Welcome page</source>
        <comment>Welcome page title</comment>
        <translation>Welcome to Lumetra</translation>
    </message>
    <message>
        <source>Precautions</source>
        <comment>Precautions page title</comment>
        <translation>Reminders for optimal performance</translation>
    </message>
    <message>
        <source>Buttons</source>
        <comment>Buttons page title</comment>
        <translation>Turn on your Kanvo</translation>
    </message>
    <message>
        <source>ON / OFF</source>
        <comment>Buttons page animation caption</comment>
        <translation>ON / OFF</translation>
    </message>
    <message>
        <source>Connect the Kanvo</source>
        <comment>Connect page title</comment>
        <translation>Plug in the Kanvo</translation>
    </message>
    <message>
        <source>Paper position</source>
        <comment>Paper page title</comment>
        <translation>How to place your paper on the Kanvo</translation>
    </message>
    <message>
        <source>Leds</source>
        <comment>Leds page title</comment>
        <translation>How to know if your pen is detected by the Kanvo</translation>
    </message>
    <message>
        <source>The Ring ?</source>
        <comment>Ring page title</comment>
        <translation>How to use the Ring</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <translation>Follow the instructions on the screen to connect your Kanvo, and let your creativity do the talking.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Precautions page description</comment>
        <translation>Keep all magnetic objects at least 20 cm (8 inches) away from the Kanvo (metallic objects, speakers, magnets, phones, etc.).

Keep the orvo Pen or Ring away while the Kanvo starts up.

Do not place the Kanvo on a table containing metal pieces.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Buttons page description</comment>
        <translation>Press and hold the ON/OFF button to start your Kanvo.

Switch between the different modes by pressing the ON/OFF button:

USB connection — white LED
BLE connection — blue LED
Screenless mode — green LED</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Connect page description</comment>
        <translation>Connect the Kanvo to your computer with the USB cable.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Paper page description</comment>
        <translation>Place your sheet of paper between the 4 marks.
Do not move the sheet while using the Kanvo.

Use the clips to hold your sheet.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Leds page description</comment>
        <translation>The front LED shines white when the pen is detected.

It shines purple when the pen tip touches the paper.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Ring page description</comment>
        <translation>Slide the Ring onto a compatible drawing tool.
Use the orvo Pen to adjust the Ring to the right distance.
Adjust the magnet to make sure it remains perpendicular to your tool.

Press and hold the top right button of your Kanvo (a purple LED will blink slowly).
Place the tip of your pen at the center of your Kanvo, then release the button.

Repeat this operation every time you switch tools (orvo Pen or Ring).</translation>
    </message>
    <message>
        <source>Download the Quick Start Guide
</source>
        <comment>Finish page button</comment>
        <translation>Download the quick start guide
</translation>
    </message>
    <message>
        <source>
and become a Kanvo expert!</source>
        <comment>Finish page label</comment>
        <translation>
and become a Kanvo expert!</translation>
    </message>
</context>
<context>
    <name>GIFCreatorWindow</name>
    <message>
        <source>GIF export</source>
        <translation>GIF export</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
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
        <translation>Turn your Kanvo into a graphics tablet!</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Learn more</translation>
    </message>
    <message>
        <source>The only multipurpose tool that&apos;s compatible with all creative types!</source>
        <translation>The only multipurpose tool that&apos;s compatible with all creative types!</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Do not show again</translation>
    </message>
</context>
<context>
    <name>IconWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>KanvoWindow</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Kanvo version </source>
        <translation>Kanvo version </translation>
    </message>
    <message>
        <source>Kanvo</source>
        <translation>Kanvo</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Clear memory</translation>
    </message>
    <message>
        <source>Memory left </source>
        <translation>Memory left </translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>Memory left, in megabytes</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Number of drawings </source>
        <translation>Number of drawings </translation>
    </message>
    <message>
        <source>Import drawings</source>
        <translation>Import drawings</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Name</translation>
    </message>
    <message>
        <source>Double click to rename</source>
        <translation>Double-click to rename</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Battery level</translation>
    </message>
    <message>
        <source>Your Kanvo cannot store these characters: %1</source>
        <translation>Your Kanvo cannot store these characters: %1</translation>
    </message>
    <message>
        <source>No update server is configured, so the Kanvo cannot be updated.</source>
        <translation>No update server is configured, so the Kanvo cannot be updated.</translation>
    </message>
    <message>
        <source>Your Kanvo is being used by another program. Please close that program and try again.</source>
        <translation>Your Kanvo is being used by another program. Please close that program and try again.</translation>
    </message>
    <message>
        <source>Your Kanvo cannot be opened: the lock file %1 belongs to no running program or is damaged. Remove that file and try again.</source>
        <translation>Your Kanvo cannot be opened: the lock file %1 belongs to no running program or is damaged. Remove that file and try again.</translation>
    </message>
    <message>
        <source>Your Kanvo cannot be opened: its port did not open in time, probably because of a damaged lock file in the folder %1. Remove the Kanvo&apos;s lock files from that folder (their names start with LCK..) and try again.</source>
        <translation>Your Kanvo cannot be opened: its port did not open in time, probably because of a damaged lock file in the folder %1. Remove the Kanvo&apos;s lock files from that folder (their names start with LCK..) and try again.</translation>
    </message>
</context>
<context>
    <name>KanvosListWindow</name>
    <message>
        <source>Select the Kanvo you want to connect</source>
        <translation>Select the Kanvo you want to connect</translation>
    </message>
    <message>
        <source>Connect your Kanvo</source>
        <translation>Connect your Kanvo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A Kanvo update is available !</source>
        <translation>A Kanvo update is available!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Your drawing could not be saved to %1</source>
        <translation>Your drawing could not be saved to %1</translation>
    </message>
    <message>
        <source>Your drawing is not being saved automatically: Lumetra cannot write its copy in %1 (%2). Save your drawing to keep it. Automatic saving resumes by itself as soon as the folder can be written again.</source>
        <translation>Your drawing is not being saved automatically: Lumetra cannot write its copy in %1 (%2). Save your drawing to keep it. Automatic saving resumes by itself as soon as the folder can be written again.</translation>
    </message>
    <message>
        <source>Your drawing is not being saved automatically: every autosave copy is held by another running Lumetra. Save your drawing to keep it.</source>
        <translation>Your drawing is not being saved automatically: every autosave copy is held by another running Lumetra. Save your drawing to keep it.</translation>
    </message>
    <message>
        <source>The drawing left behind when Lumetra last closed unexpectedly is kept as it is and will be offered back at a later start.</source>
        <translation>The drawing left behind when Lumetra last closed unexpectedly is kept as it is and will be offered back at a later start.</translation>
    </message>
    <message>
        <source>cause unknown</source>
        <translation>cause unknown</translation>
    </message>
    <message>
        <source>%1 could not be read: the file is missing or you are not allowed to open it.</source>
        <translation>%1 could not be read: the file is missing or you are not allowed to open it.</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of Lumetra. Please update Lumetra to open it.</source>
        <translation>%1 was made by a newer version of Lumetra. Please update Lumetra to open it.</translation>
    </message>
    <message>
        <source>%1 is too large to open: its pictures need more memory than a drawing may use.</source>
        <translation>%1 is too large to open: its pictures need more memory than a drawing may use.</translation>
    </message>
    <message>
        <source>%1 is damaged or is not a Lumetra drawing.</source>
        <translation>%1 is damaged or is not a Lumetra drawing.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is damaged and was opened only in part: %n stroke(s) could not be read and were left out. Your next save asks for a new name, so that the original file is kept.</source>
        <translation>
            <numerusform>%1 is damaged and was opened only in part: %n stroke could not be read and was left out. Your next save asks for a new name, so that the original file is kept.</numerusform>
            <numerusform>%1 is damaged and was opened only in part: %n strokes could not be read and were left out. Your next save asks for a new name, so that the original file is kept.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was exported: the folder %1 does not exist.</source>
        <translation>Nothing was exported: the folder %1 does not exist.</translation>
    </message>
    <message>
        <source>Nothing was exported: you are not allowed to write in the folder %1.</source>
        <translation>Nothing was exported: you are not allowed to write in the folder %1.</translation>
    </message>
    <message>
        <source>Nothing was exported: %1 could not be written.</source>
        <translation>Nothing was exported: %1 could not be written.</translation>
    </message>
    <message>
        <source>Nothing was exported: the picture of the drawing could not be made.</source>
        <translation>Nothing was exported: the picture of the drawing could not be made.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Lumetra Export Format</source>
        <comment>Name of the drawing files in the open and save dialogs</comment>
        <translation>Lumetra Export Format</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Recently opened files</source>
        <translation>Recently opened files</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Support...</source>
        <translation>Support...</translation>
    </message>
    <message>
        <source>About Lumetra...</source>
        <translation>About Lumetra...</translation>
    </message>
    <message>
        <source>Switch sketch orientation</source>
        <translation>Switch sketch orientation</translation>
    </message>
    <message>
        <source>Tutorial...</source>
        <translation>Tutorial...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Status...</translation>
    </message>
    <message>
        <source>Import drawings...</source>
        <translation>Import drawings...</translation>
    </message>
    <message>
        <source>Video export...</source>
        <translation>Video export...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Crash</translation>
    </message>
    <message>
        <source>Send a log report...</source>
        <translation>Send a log report...</translation>
    </message>
    <message>
        <source>GIF export...</source>
        <translation>GIF export...</translation>
    </message>
    <message>
        <source>Your GIF has been successfully exported.</source>
        <translation>Your GIF has been successfully exported.</translation>
    </message>
    <message>
        <source>GIF export failed. Please contact support.</source>
        <translation>GIF export failed. Please contact support.</translation>
    </message>
    <message>
        <source>Display bottom bar</source>
        <translation>Display bottom bar</translation>
    </message>
    <message>
        <source>3D cartesian system</source>
        <translation>3D Cartesian system</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Undo/Redo stack</source>
        <translation>Undo/Redo stack</translation>
    </message>
    <message>
        <source>Import image...</source>
        <translation>Import image...</translation>
    </message>
    <message>
        <source>Display toolbars</source>
        <translation>Display toolbars</translation>
    </message>
    <message>
        <source>Quick start guide...</source>
        <translation>Quick start guide...</translation>
    </message>
    <message>
        <source>Reset default settings for this brush</source>
        <translation>Reset default settings for this brush</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Kanvo</source>
        <translation>Kanvo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Developer</translation>
    </message>
    <message>
        <source>Your drawing was not saved: a drawing file name ends with %1 (%2)</source>
        <translation>Your drawing was not saved: a drawing file name must end with %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MediaCreatorWindow</name>
    <message>
        <source>Video export</source>
        <translation>Video export</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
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
        <translation>Duration</translation>
    </message>
    <message>
        <source>second(s)</source>
        <translation>second(s)</translation>
    </message>
    <message>
        <source>Important : your final drawing will appear for 2 additional seconds at the end of the video.</source>
        <translation>Important: your final drawing will appear for 2 additional seconds at the end of the video.</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Settings</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation>Brushes</translation>
    </message>
    <message>
        <source>Lumetra Studio</source>
        <translation>Studio mode</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Load undo/redo actions</source>
        <translation>Save the undo/redo actions with the drawing</translation>
    </message>
    <message>
        <source>This increases significantly the loading of the drawing.</source>
        <translation>This option significantly increases drawing load time.</translation>
    </message>
    <message>
        <source>Enable drawing with mouse</source>
        <translation>Enable drawing with mouse</translation>
    </message>
    <message>
        <source>Enable perturbation widget</source>
        <translation>Enable disturbance detection</translation>
    </message>
    <message>
        <source>Display 3D cursor</source>
        <translation>Display 3D cursor</translation>
    </message>
    <message>
        <source>Add a temp save of your drawing</source>
        <translation>Add a temp save of your drawing</translation>
    </message>
    <message>
        <source>Reset Tips</source>
        <translation>Reset tips</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Drawings, sketches, and creative notes</source>
        <translation>Drawings, sketches, and creative notes</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initializing...</translation>
    </message>
</context>
<context>
    <name>StandaloneWindow</name>
    <message>
        <source>Load files</source>
        <translation>Load files</translation>
    </message>
    <message>
        <source>Selected files</source>
        <translation>Selected files</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Total files</translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>ToolBar3D</name>
    <message>
        <source>Drawing</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Stabilizer</source>
        <translation>Stabilizer</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Camera-Object distance</source>
        <translation>Camera-Object distance</translation>
    </message>
    <message>
        <source>Blur effect</source>
        <translation>Blur effect</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>.mp4</source>
        <translation>.mp4</translation>
    </message>
    <message>
        <source>Plane composition</source>
        <translation>Plane composition</translation>
    </message>
</context>
<context>
    <name>PerturbationWidget</name>
    <message>
        <source>Magnetic Environment</source>
        <translation>Magnetic environment</translation>
    </message>
    <message>
        <source>Connect your Kanvo (USB) for more information on it&apos;s state.</source>
        <translation>Connect your Kanvo (USB) for more information on its state.</translation>
    </message>
    <message>
        <source>Your Kanvo has been incorrectly turned on</source>
        <translation>Your Kanvo has been incorrectly turned on</translation>
    </message>
    <message>
        <source>Move all magnetic disrupters 20 cm away from the Kanvo</source>
        <translation>Move all magnetic disrupters 20 cm away from the Kanvo</translation>
    </message>
    <message>
        <source>Keep your orvo pen or ring away and click here</source>
        <translation>Keep your orvo Pen or Ring away and click here</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Favorable magnetic environment</source>
        <translation>Favorable magnetic environment</translation>
    </message>
    <message>
        <source>This indicator is intended to help you optimize the performance of your Kanvo.</source>
        <translation>This indicator is intended to help you optimize the performance of your Kanvo.</translation>
    </message>
    <message>
        <source>Unfavorable magnetic environment</source>
        <translation>Unfavorable magnetic environment</translation>
    </message>
    <message>
        <source>If the disturbances persist, keep your orvo pen or ring away and click here</source>
        <translation>If the disturbances persist, keep your orvo Pen or Ring away and click here</translation>
    </message>
    <message>
        <source>Critical magnetic environment</source>
        <translation>Critical magnetic environment</translation>
    </message>
    <message>
        <source>Magnetic environment</source>
        <translation>Magnetic environment</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Do not show this again</translation>
    </message>
    <message>
        <source>Orvo pens and rings</source>
        <translation>orvo Pens and Rings</translation>
    </message>
    <message>
        <source>Electronic devices (smartphones,  ipad, ...)</source>
        <translation>Electronic devices (smartphones, iPad, etc.)</translation>
    </message>
    <message>
        <source>Headphones, speakers, ...</source>
        <translation>Headphones, speakers, ...</translation>
    </message>
    <message>
        <source> Metallic objects (metal table stand, screw, ...)</source>
        <translation>Metal objects (metal table legs, screws, etc.)</translation>
    </message>
</context>
<context>
    <name>UpdateAppWindow</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>New update available!</translation>
    </message>
    <message>
        <source>Description missing.</source>
        <translation>Enjoy an improved experience with the Kanvo thanks to this upgraded Lumetra version and its new features.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmWindow</name>
    <message>
        <source>An express update is available for your Kanvo</source>
        <translation>An express update is available for your Kanvo</translation>
    </message>
    <message>
        <source>10s tops, let&apos;s go!</source>
        <translation>10s tops, let&apos;s go!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Please connect and turn on your Kanvo</source>
        <translation>Please connect and turn on your Kanvo</translation>
    </message>
    <message>
        <source>Don&apos;t turn off your Kanvo</source>
        <translation>Don&apos;t turn off your Kanvo</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Update in progress</translation>
    </message>
    <message>
        <source>Turn on your Kanvo</source>
        <translation>Turn on your Kanvo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update succeeded!</source>
        <translation>Update succeeded!</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>- Make sure your Kanvo is connected on USB mode 
( LED shines white ).</source>
        <translation>- Make sure your Kanvo is connected in USB mode
(the LED shines white).</translation>
    </message>
    <message>
        <source>An error has occured</source>
        <translation>An error has occurred</translation>
    </message>
    <message>
        <source>Ask for help</source>
        <translation>Ask for help</translation>
    </message>
</context>
<context>
    <name>WaitingWindow</name>
    <message>
        <source>Please wait</source>
        <translation>Please wait</translation>
    </message>
</context>
</TS>
