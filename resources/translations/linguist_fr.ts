<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>InternalTraduction</name>
    <message>
        <source>New update is available. Would you like to install it now?</source>
        <comment>Popup MainWindow : mise à jour de l&apos;application disponible</comment>
        <translation>Une nouvelle mise à jour est disponible. Voulez-vous l&apos;installer maintenant ?</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Titre de la fenêtre Enregistrer sous</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Titre de la fenêtre d&apos;impression</comment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Titre de la fenêtre d&apos;ouverture de fichier</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Color picker</source>
        <comment>Titre de la fenêtre de la palette de couleurs</comment>
        <translation>Sélecteur de couleur</translation>
    </message>
    <message>
        <source>Browse</source>
        <comment>Titre du sélecteur de dossier de l&apos;export GIF</comment>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Preferences</source>
        <comment>Titre du menu contextuel : préférences</comment>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Opacity(%)</source>
        <comment>Paramètre de brosse : opacité</comment>
        <translation>Opacité (%)</translation>
    </message>
    <message>
        <source>Size(mm)</source>
        <comment>Paramètre de brosse : épaisseur</comment>
        <translation>Taille (mm)</translation>
    </message>
    <message>
        <source>Pen stroke smoothing</source>
        <comment>Paramètre de brosse : lissage des traits</comment>
        <translation>Lissage du trait</translation>
    </message>
    <message>
        <source>Hardness</source>
        <comment>Paramètre de brosse : dureté</comment>
        <translation>Dureté</translation>
    </message>
    <message>
        <source>Speed sensitivity</source>
        <comment>Paramètre de brosse : sensibilité à la vitesse</comment>
        <translation>Sensibilité à la vitesse</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Bouton de paramètre de brosse : niveau bas</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Bouton de paramètre de brosse : niveau moyen</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hight</source>
        <comment>Bouton de paramètre de brosse : niveau haut</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Your drawing is empty</source>
        <comment>Popup : export vidéo d&apos;un dessin vide</comment>
        <translation>Votre dessin est vide</translation>
    </message>
    <message>
        <source>File already exists, do you want to override it?</source>
        <comment>Popup : le fichier existe déjà</comment>
        <translation>Le fichier existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <comment>Popup export : nom de fichier invalide</comment>
        <translation>Nom de fichier invalide</translation>
    </message>
    <message>
        <source>File is locked!</source>
        <comment>Popup : dessin verrouillé par une opération en cours</comment>
        <translation>Ce fichier est en cours de traitement !</translation>
    </message>
    <message>
        <source>Screenshot list is empty</source>
        <comment>Popup : aucune capture pour l&apos;export GIF</comment>
        <translation>La liste des captures est vide</translation>
    </message>
    <message>
        <source>This actions will delete all the screenshots. Are you sure to continue?</source>
        <comment>Confirmation : suppression de toutes les captures GIF</comment>
        <translation>Cette action supprimera toutes les captures. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Maximum number of screenshots reached</source>
        <comment>Notification : nombre maximum de captures atteint</comment>
        <translation>Nombre maximal de captures atteint</translation>
    </message>
    <message>
        <source>Replay</source>
        <comment>Bouton du menu gauche : replay</comment>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Layers</source>
        <comment>Bouton du menu gauche : calques</comment>
        <translation>Calques</translation>
    </message>
    <message>
        <source>Papers</source>
        <comment>Bouton du menu gauche : papiers</comment>
        <translation>Papiers</translation>
    </message>
    <message>
        <source>Import image</source>
        <comment>Bouton du menu gauche : import d&apos;image ; titre du choix d&apos;image</comment>
        <translation>Importer une image</translation>
    </message>
    <message>
        <source>Would you like to save your drawing?</source>
        <comment>Popup : fermeture avec un dessin non enregistré</comment>
        <translation>Voulez-vous enregistrer votre dessin ?</translation>
    </message>
    <message>
        <source>New sketch</source>
        <comment>Nom par défaut d&apos;un dessin</comment>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>This file is corrupted, please contact the application supprort</source>
        <comment>Popup : fichier de dessin corrompu</comment>
        <translation>Impossible d&apos;ouvrir ce fichier avec la version actuelle de Lumetra</translation>
    </message>
    <message>
        <source>The file may have been moved or deleted</source>
        <comment>Popup : fichier récent introuvable</comment>
        <translation>Le fichier a peut-être été déplacé ou supprimé</translation>
    </message>
    <message>
        <source>An error occurs during import image process, please contact the application support</source>
        <comment>Popup : échec du chargement de l&apos;image importée</comment>
        <translation>Une erreur s&apos;est produite pendant l&apos;import de l&apos;image. Veuillez contacter l&apos;assistance de l&apos;application.</translation>
    </message>
    <message>
        <source>Can not import this picture. Please, make sure that your picture is less than 6 mo</source>
        <comment>Popup : image importée trop lourde</comment>
        <translation>Impossible d&apos;importer cette image. Vérifiez qu&apos;elle pèse moins de 6 Mo.</translation>
    </message>
    <message>
        <source>Media export succeeded</source>
        <comment>Export média : succès</comment>
        <translation>Votre vidéo a bien été exportée.</translation>
    </message>
    <message>
        <source>Media export failed, please contact the application support</source>
        <comment>Export média : échec</comment>
        <translation>L&apos;export vidéo a échoué. Veuillez contacter l&apos;assistance.</translation>
    </message>
    <message>
        <source>Pencil</source>
        <comment>Nom de brosse : crayon graphite</comment>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Ballpoint pen</source>
        <comment>Nom de brosse : stylo bille</comment>
        <translation>Stylo bille</translation>
    </message>
    <message>
        <source>Marker</source>
        <comment>Nom de brosse : marqueur</comment>
        <translation>Marqueur</translation>
    </message>
    <message>
        <source>Chalk</source>
        <comment>Nom de brosse : pastel gras</comment>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Felt</source>
        <comment>Nom de brosse : feutre</comment>
        <translation>Feutre</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <comment>Nom de brosse : aérographe</comment>
        <translation>Aérographe</translation>
    </message>
    <message>
        <source>Eraser</source>
        <comment>Nom de brosse : gomme</comment>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Loading brushes...</source>
        <comment>Écran de démarrage : lecture des brosses</comment>
        <translation>Chargement des brosses...</translation>
    </message>
    <message>
        <source>Loading pens...</source>
        <comment>Écran de démarrage : lecture des stylos</comment>
        <translation>Chargement des stylos...</translation>
    </message>
    <message>
        <source>Loading layer </source>
        <comment>Écran de démarrage : lecture d&apos;un calque (suivi de son numéro)</comment>
        <translation>Chargement du calque </translation>
    </message>
    <message>
        <source>(add layer)</source>
        <comment>Annuler/rétablir : calque ajouté</comment>
        <translation>(ajout de calque)</translation>
    </message>
    <message>
        <source>(remove layer)</source>
        <comment>Annuler/rétablir : calque supprimé</comment>
        <translation>(suppression de calque)</translation>
    </message>
    <message>
        <source>(move layer)</source>
        <comment>Annuler/rétablir : calque déplacé</comment>
        <translation>(déplacement de calque)</translation>
    </message>
    <message>
        <source>(new stroke)</source>
        <comment>Annuler/rétablir : nouveau trait</comment>
        <translation>(nouveau trait)</translation>
    </message>
    <message>
        <source>Minimum required OpenGL 3.0 / ES 2.0 not found!</source>
        <comment>Popup : version OpenGL insuffisante</comment>
        <translation>OpenGL 3.0 / ES 2.0 minimum requis introuvable !</translation>
    </message>
    <message>
        <source>Loading shaders...</source>
        <comment>Écran de démarrage : compilation des shaders</comment>
        <translation>Chargement des shaders...</translation>
    </message>
    <message>
        <source>Generating FBO...</source>
        <comment>Écran de démarrage : création des framebuffers</comment>
        <translation>Création des FBO...</translation>
    </message>
    <message>
        <source>Generating textures...</source>
        <comment>Écran de démarrage : création des textures</comment>
        <translation>Création des textures...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Menu contextuel : annuler</comment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>Menu contextuel : rétablir</comment>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Drawing layer </source>
        <comment>Écran de démarrage : dessin d&apos;un calque (suivi de son numéro)</comment>
        <translation>Dessin du calque </translation>
    </message>
    <message>
        <source>Paper</source>
        <comment>Export PSD : nom du calque de fond</comment>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <comment>Nom par défaut d&apos;un calque (%1 = numéro)</comment>
        <translation>Calque %1</translation>
    </message>
    <message>
        <source>Loading your file...</source>
        <comment>Fenêtre d&apos;attente MainWindow : chargement d&apos;un dessin</comment>
        <translation>Chargement de votre fichier...</translation>
    </message>
    <message>
        <source>Do you really want to delete this layer?</source>
        <comment>Confirmation : suppression d&apos;un calque</comment>
        <translation>Voulez-vous vraiment supprimer ce calque ?</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Bouton OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Bouton Annuler</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> deleted files</source>
        <comment>Fenêtre Kanvo : suit le nombre de fichiers supprimés</comment>
        <translation> fichiers supprimés</translation>
    </message>
    <message>
        <source> imported files</source>
        <comment>Fenêtre Kanvo : suit le nombre de fichiers importés</comment>
        <translation> fichiers importés</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>Bouton Kanvo : connecter</comment>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <comment>Bouton Kanvo : déconnecter</comment>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connecting</source>
        <comment>Bouton Kanvo : connexion en cours</comment>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <comment>Bouton Kanvo : déconnexion en cours</comment>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <source>Your Kanvo is connected</source>
        <comment>Fenêtre Kanvo : appareil connecté</comment>
        <translation>Votre Kanvo est connecté</translation>
    </message>
    <message>
        <source>Your Kanvo is disconnected</source>
        <comment>Fenêtre des dessins du Kanvo : aucun appareil détecté</comment>
        <translation>Votre Kanvo est déconnecté</translation>
    </message>
    <message>
        <source>Kanvo is no longer available</source>
        <comment>Popup : Kanvo injoignable</comment>
        <translation>La connexion a échoué. Vérifiez que votre Kanvo est branché et allumé.</translation>
    </message>
    <message>
        <source>Kanvo name</source>
        <comment>Nom par défaut du Kanvo quand aucun n&apos;est détecté</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Bouton Kanvo : mettre à jour le firmware</comment>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Cancel update</source>
        <comment>Bouton Kanvo : arrêter la mise à jour</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Updated</source>
        <comment>Bouton Kanvo : firmware à jour</comment>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Do you really want to clear your Kanvo memory?</source>
        <comment>Confirmation : effacer la mémoire du Kanvo</comment>
        <translation>Voulez-vous vraiment effacer la mémoire de votre Kanvo ?</translation>
    </message>
    <message>
        <source>Kanvo timeout. Please check the usb cable and restart the update</source>
        <comment>Mise à jour firmware : le Kanvo ne répond plus</comment>
        <translation>Une erreur s&apos;est produite. Vérifiez que votre Kanvo est branché et allumé, puis relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server. Please check your internet connection and restart the update</source>
        <comment>Mise à jour firmware : serveur injoignable</comment>
        <translation>Impossible de joindre le serveur. Vérifiez votre connexion Internet et relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Your client has issued a malformed or illegal request</source>
        <comment>Mise à jour firmware : requête refusée par le serveur</comment>
        <translation>Une erreur s&apos;est produite. Veuillez contacter l&apos;assistance.</translation>
    </message>
    <message>
        <source>Update Error, please contact the application support</source>
        <comment>Mise à jour firmware : autre erreur</comment>
        <translation>Une erreur s&apos;est produite. Veuillez relancer la mise à jour.</translation>
    </message>
    <message>
        <source>Kanvo disconnected. Please check the usb cable and restart the update</source>
        <comment>Mise à jour firmware : Kanvo déconnecté</comment>
        <translation>Kanvo déconnecté. Vérifiez le câble USB et relancez la mise à jour.</translation>
    </message>
    <message>
        <source>No file found</source>
        <comment>Fenêtre des dessins du Kanvo : aucun fichier</comment>
        <translation>Aucun fichier trouvé</translation>
    </message>
    <message>
        <source>Loading operation timed out</source>
        <comment>Fenêtre des dessins du Kanvo : délai de chargement dépassé</comment>
        <translation>Le délai de chargement est dépassé</translation>
    </message>
    <message>
        <source>Loading your file...</source>
        <comment>Fenêtre des dessins du Kanvo : chargement d&apos;un dessin</comment>
        <translation>Chargement de votre fichier...</translation>
    </message>
    <message>
        <source>Select a file!</source>
        <comment>Popup : sélectionner des fichiers</comment>
        <translation>Sélectionnez un fichier !</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected files?</source>
        <comment>Confirmation : suppression des fichiers du Kanvo</comment>
        <translation>Voulez-vous vraiment supprimer les fichiers sélectionnés ?</translation>
    </message>
    <message>
        <source>Deleting operation timed out</source>
        <comment>Fenêtre des dessins du Kanvo : délai de suppression dépassé</comment>
        <translation>Le délai de suppression est dépassé</translation>
    </message>
    <message>
        <source>Maximum number of layers reached</source>
        <comment>Popup : nombre maximum de calques atteint</comment>
        <translation>Nombre maximal de calques atteint</translation>
    </message>
    <message>
        <source> is connected</source>
        <comment>Notification barre système : suit le nom du Kanvo (connecté)</comment>
        <translation>est connecté</translation>
    </message>
    <message>
        <source> is disconnected</source>
        <comment>Notification barre système : suit le nom du Kanvo (déconnecté)</comment>
        <translation>est déconnecté</translation>
    </message>
    <message>
        <source>Erase with your mouse.</source>
        <comment>Astuce : gomme</comment>
        <translation>Gommez avec la souris, ou glissez le Ring magnétique sur une gomme stylo pour gommer sur votre Kanvo.</translation>
    </message>
    <message>
        <source>Spray the paint with the airbrush by pressing the S button.</source>
        <comment>Astuce : aérographe</comment>
        <translation>Projetez la peinture avec l&apos;aérographe en appuyant sur la touche S.</translation>
    </message>
    <message>
        <source>Edit that setting if you want to give a smoother look  to your strokes.</source>
        <comment>Astuce : lissage</comment>
        <translation>Modifiez ce réglage pour donner un aspect plus lisse à vos traits.</translation>
    </message>
    <message>
        <source>Your strokes will be more thin on your screen if you draw it faster on your Kanvo.</source>
        <comment>Astuce : sensibilité à la vitesse</comment>
        <translation>Vos traits seront plus fins à l&apos;écran si vous dessinez plus vite sur votre Kanvo.</translation>
    </message>
    <message>
        <source>Drag’n drop your layers with your cursor into the list to change the order of appearance.</source>
        <comment>Astuce : liste des calques</comment>
        <translation>Faites glisser vos calques dans la liste avec le curseur pour changer leur ordre d&apos;affichage.</translation>
    </message>
    <message>
        <source>Double-click to open the color picker.</source>
        <comment>Astuce : palette de couleurs</comment>
        <translation>Double-cliquez sur la palette pour ouvrir le sélecteur de couleur et créer une teinte personnalisée.</translation>
    </message>
    <message>
        <source>Press S to spray</source>
        <comment>Texte du curseur de l&apos;aérographe</comment>
        <translation>Touche S</translation>
    </message>
    <message>
        <source>You have reached the maximum number of characters: max 8 characters</source>
        <comment>Renommage du Kanvo : 8 caractères maximum</comment>
        <translation>Vous avez atteint le nombre maximal de caractères : 8 au maximum</translation>
    </message>
    <message>
        <source>Soft</source>
        <comment>Type de gomme : douce</comment>
        <translation>Douce</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>Type de gomme : dure</comment>
        <translation>Dure</translation>
    </message>
    <message>
        <source>Display toolbars</source>
        <comment>Menu affichage : afficher les barres d&apos;outils</comment>
        <translation>Afficher les barres d&apos;outils</translation>
    </message>
    <message>
        <source>Hide toolbars</source>
        <comment>Menu affichage : masquer les barres d&apos;outils</comment>
        <translation>Masquer les barres d&apos;outils</translation>
    </message>
    <message>
        <source>Favorable magnetic environment</source>
        <comment>Titre : environnement magnétique favorable</comment>
        <translation>Environnement magnétique favorable</translation>
    </message>
    <message>
        <source>Unfavorable magnetic environment</source>
        <comment>Titre : environnement magnétique défavorable</comment>
        <translation>Environnement magnétique défavorable</translation>
    </message>
    <message>
        <source>Critical magnetic environment</source>
        <comment>Titre : environnement magnétique critique</comment>
        <translation>Environnement magnétique critique</translation>
    </message>
    <message>
        <source>Oooops... An error has occurred. Do you want to recover your last drawing?</source>
        <comment>Popup : récupérer le dernier dessin après un plantage</comment>
        <translation>Oups… Une erreur s&apos;est produite. Voulez-vous récupérer votre dernier dessin ?</translation>
    </message>
    <message>
        <source>Pick on Photos</source>
        <comment>Choisir une image dans Photos</comment>
        <translation>Choisir dans Photos</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <comment>Prendre une photo</comment>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>Press Kanvo right button to spray</source>
        <comment>Astuce aérographe sur mobile</comment>
        <translation>Appuyez sur un bouton en haut de votre Kanvo pour démarrer et arrêter la pulvérisation.</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>Nom de dossier : non classé</comment>
        <translation>Non classé</translation>
    </message>
    <message>
        <source>Artists contents</source>
        <comment>Nom de dossier : contenus d&apos;artistes</comment>
        <translation>Contenus d&apos;artistes</translation>
    </message>
    <message>
        <source>Screenless mode</source>
        <comment>Nom de dossier : mode sans écran</comment>
        <translation>Mode sans écran</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>Nom par défaut d&apos;un fichier de la galerie</comment>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <comment>Nom par défaut d&apos;un dossier de la galerie</comment>
        <translation>Dossier sans titre</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Drawing, sketches and creative notes</source>
        <translation>Dessins, croquis et notes créatives</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>© 2026 The Lumetra developers</source>
        <translation>© 2026 Les développeurs de Lumetra</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
</context>
<context>
    <name>BrushPanel</name>
    <message>
        <source>Low</source>
        <comment>Stroke smoothing level</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Stroke smoothing level</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stroke smoothing level</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Speed sensitivity level</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Speed sensitivity level</comment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Speed sensitivity level</comment>
        <translation>Élevée</translation>
    </message>
</context>
<context>
    <name>CloseWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>CustomProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FileDeletingWindow</name>
    <message>
        <source>Deleting files</source>
        <translation>Suppression des fichiers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Fichier en cours</translation>
    </message>
    <message>
        <source>successfully deleted</source>
        <translation>Suppression réussie</translation>
    </message>
</context>
<context>
    <name>FileLoadingWindow</name>
    <message>
        <source>Loading files</source>
        <translation>Chargement des fichiers</translation>
    </message>
    <message>
        <source>currentFile</source>
        <translation>Fichier en cours</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message numerus="yes">
        <source>successfully imported</source>
        <extracomment>Follows the number of drawings imported</extracomment>
        <translation>
            <numerusform>importé avec succès</numerusform>
            <numerusform>importés avec succès</numerusform>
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
            <numerusform>fichier corrompu </numerusform>
            <numerusform>fichiers corrompus </numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>FirstLaunchFunnel</name>
    <message>
        <source>Welcome page</source>
        <comment>Welcome page title</comment>
        <translation>Bienvenue dans Lumetra</translation>
    </message>
    <message>
        <source>Precautions</source>
        <comment>Precautions page title</comment>
        <translation>Rappels pour un fonctionnement optimal</translation>
    </message>
    <message>
        <source>Buttons</source>
        <comment>Buttons page title</comment>
        <translation>Allumez votre Kanvo</translation>
    </message>
    <message>
        <source>ON / OFF</source>
        <comment>Buttons page animation caption</comment>
        <translation>MARCHE / ARRÊT</translation>
    </message>
    <message>
        <source>Connect the Kanvo</source>
        <comment>Connect page title</comment>
        <translation>Branchez le Kanvo</translation>
    </message>
    <message>
        <source>Paper position</source>
        <comment>Paper page title</comment>
        <translation>Comment placer votre feuille sur le Kanvo</translation>
    </message>
    <message>
        <source>Leds</source>
        <comment>Leds page title</comment>
        <translation>Comment savoir si le Kanvo détecte votre stylo</translation>
    </message>
    <message>
        <source>The Ring ?</source>
        <comment>Ring page title</comment>
        <translation>Comment utiliser le Ring</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <translation>Suivez les instructions à l&apos;écran pour connecter votre Kanvo, et laissez parler votre créativité.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Precautions page description</comment>
        <translation>Tenez tous les objets magnétiques à au moins 20 cm du Kanvo (objets métalliques, enceintes, aimants, téléphones, etc.).

Éloignez le stylo orvo ou le Ring pendant le démarrage du Kanvo.

Ne posez pas le Kanvo sur une table comportant des pièces métalliques.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Buttons page description</comment>
        <translation>Maintenez le bouton MARCHE/ARRÊT enfoncé pour allumer votre Kanvo.

Passez d&apos;un mode à l&apos;autre en appuyant sur le bouton MARCHE/ARRÊT :

Connexion USB — LED blanche
Connexion BLE — LED bleue
Mode sans écran — LED verte</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Connect page description</comment>
        <translation>Reliez le Kanvo à votre ordinateur avec le câble USB.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Paper page description</comment>
        <translation>Placez votre feuille entre les 4 repères.
Ne déplacez pas la feuille pendant que vous utilisez le Kanvo.

Utilisez les pinces pour maintenir votre feuille.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Leds page description</comment>
        <translation>La LED avant s&apos;allume en blanc quand le stylo est détecté.

Elle passe au violet quand la pointe du stylo touche le papier.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Ring page description</comment>
        <translation>Glissez le Ring sur un outil de dessin compatible.
Aidez-vous du stylo orvo pour placer le Ring à la bonne distance.
Ajustez l&apos;aimant pour qu&apos;il reste perpendiculaire à votre outil.

Maintenez le bouton en haut à droite de votre Kanvo enfoncé (une LED violette clignote lentement).
Posez la pointe de votre outil au centre du Kanvo, puis relâchez le bouton.

Recommencez à chaque changement d&apos;outil (stylo orvo ou Ring).</translation>
    </message>
    <message>
        <source>Download the Quick Start Guide
</source>
        <comment>Finish page button</comment>
        <translation>Téléchargez le guide de démarrage rapide
</translation>
    </message>
    <message>
        <source>
and become a Kanvo expert!</source>
        <comment>Finish page label</comment>
        <translation>
et devenez un expert du Kanvo !</translation>
    </message>
</context>
<context>
    <name>GIFCreatorWindow</name>
    <message>
        <source>GIF export</source>
        <translation>Export GIF</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
</context>
<context>
    <name>HIDWindow</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Turn your kanvo into a graphic tablet!</source>
        <translation>Transformez votre Kanvo en tablette graphique !</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>The only multipurpose tool that&apos;s compatible with all creative types!</source>
        <translation>Le seul outil polyvalent adapté à tous les profils créatifs !</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>IconWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>KanvoWindow</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Kanvo version </source>
        <translation>Version du Kanvo</translation>
    </message>
    <message>
        <source>Kanvo</source>
        <translation>Kanvo</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <source>Memory left </source>
        <translation>Mémoire restante</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>Memory left, in megabytes</comment>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>Number of drawings </source>
        <translation>Nombre de dessins</translation>
    </message>
    <message>
        <source>Import drawings</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Nom</translation>
    </message>
    <message>
        <source>Double click to rename</source>
        <translation>Double-cliquez pour renommer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Niveau de batterie</translation>
    </message>
    <message>
        <source>Your Kanvo cannot store these characters: %1</source>
        <translation>Votre Kanvo ne peut pas enregistrer ces caractères : %1</translation>
    </message>
    <message>
        <source>No update server is configured, so the Kanvo cannot be updated.</source>
        <translation>Aucun serveur de mise à jour n&apos;est configuré, le Kanvo ne peut donc pas être mis à jour.</translation>
    </message>
    <message>
        <source>Your Kanvo is being used by another program. Please close that program and try again.</source>
        <translation>Votre Kanvo est utilisé par un autre programme. Fermez ce programme, puis réessayez.</translation>
    </message>
    <message>
        <source>Your Kanvo cannot be opened: the lock file %1 belongs to no running program or is damaged. Remove that file and try again.</source>
        <translation>Impossible d&apos;ouvrir votre Kanvo : le fichier de verrouillage %1 n&apos;appartient à aucun programme en cours d&apos;exécution ou est endommagé. Supprimez ce fichier, puis réessayez.</translation>
    </message>
    <message>
        <source>Your Kanvo cannot be opened: its port did not open in time, probably because of a damaged lock file in the folder %1. Remove the Kanvo&apos;s lock files from that folder (their names start with LCK..) and try again.</source>
        <translation>Impossible d&apos;ouvrir votre Kanvo : son port ne s&apos;est pas ouvert à temps, probablement à cause d&apos;un fichier de verrouillage endommagé dans le dossier %1. Supprimez de ce dossier les fichiers de verrouillage du Kanvo (leur nom commence par LCK..), puis réessayez.</translation>
    </message>
</context>
<context>
    <name>KanvosListWindow</name>
    <message>
        <source>Select the Kanvo you want to connect</source>
        <translation>Sélectionnez le Kanvo à connecter</translation>
    </message>
    <message>
        <source>Connect your Kanvo</source>
        <translation>Connecter votre Kanvo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A Kanvo update is available !</source>
        <translation>Une mise à jour du Kanvo est disponible !</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Your drawing could not be saved to %1</source>
        <translation>Votre dessin n&apos;a pas pu être enregistré dans %1</translation>
    </message>
    <message>
        <source>Your drawing is not being saved automatically: Lumetra cannot write its copy in %1 (%2). Save your drawing to keep it. Automatic saving resumes by itself as soon as the folder can be written again.</source>
        <translation>Votre dessin n&apos;est pas enregistré automatiquement : Lumetra ne peut pas écrire sa copie dans %1 (%2). Enregistrez votre dessin pour le conserver. L&apos;enregistrement automatique reprendra de lui-même dès que le dossier sera de nouveau accessible en écriture.</translation>
    </message>
    <message>
        <source>Your drawing is not being saved automatically: every autosave copy is held by another running Lumetra. Save your drawing to keep it.</source>
        <translation>Votre dessin n&apos;est pas enregistré automatiquement : chaque copie d&apos;enregistrement automatique est utilisée par un autre Lumetra en cours d&apos;exécution. Enregistrez votre dessin pour le conserver.</translation>
    </message>
    <message>
        <source>The drawing left behind when Lumetra last closed unexpectedly is kept as it is and will be offered back at a later start.</source>
        <translation>Le dessin laissé par la dernière fermeture inattendue de Lumetra est conservé tel quel et vous sera proposé lors d&apos;un prochain démarrage.</translation>
    </message>
    <message>
        <source>cause unknown</source>
        <translation>cause inconnue</translation>
    </message>
    <message>
        <source>%1 could not be read: the file is missing or you are not allowed to open it.</source>
        <translation>Impossible de lire %1 : le fichier est introuvable ou vous n&apos;avez pas le droit de l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of Lumetra. Please update Lumetra to open it.</source>
        <translation>%1 a été créé avec une version plus récente de Lumetra. Veuillez mettre Lumetra à jour pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>%1 is too large to open: its pictures need more memory than a drawing may use.</source>
        <translation>%1 est trop volumineux pour être ouvert : ses images demandent plus de mémoire qu&apos;un dessin ne peut en utiliser.</translation>
    </message>
    <message>
        <source>%1 is damaged or is not a Lumetra drawing.</source>
        <translation>%1 est endommagé ou n&apos;est pas un dessin Lumetra.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is damaged and was opened only in part: %n stroke(s) could not be read and were left out. Your next save asks for a new name, so that the original file is kept.</source>
        <translation>
            <numerusform>%1 est endommagé et n&apos;a pu être ouvert qu&apos;en partie : %n trait n&apos;a pas pu être lu et a été laissé de côté. Au prochain enregistrement, un nouveau nom vous sera demandé afin de conserver le fichier d&apos;origine.</numerusform>
            <numerusform>%1 est endommagé et n&apos;a pu être ouvert qu&apos;en partie : %n traits n&apos;ont pas pu être lus et ont été laissés de côté. Au prochain enregistrement, un nouveau nom vous sera demandé afin de conserver le fichier d&apos;origine.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was exported: the folder %1 does not exist.</source>
        <translation>Rien n&apos;a été exporté : le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Nothing was exported: you are not allowed to write in the folder %1.</source>
        <translation>Rien n&apos;a été exporté : vous n&apos;avez pas le droit d&apos;écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>Nothing was exported: %1 could not be written.</source>
        <translation>Rien n&apos;a été exporté : impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>Nothing was exported: the picture of the drawing could not be made.</source>
        <translation>Rien n&apos;a été exporté : l&apos;image du dessin n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Lumetra Export Format</source>
        <comment>Name of the drawing files in the open and save dialogs</comment>
        <translation>Format d&apos;export Lumetra</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Recently opened files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Support...</source>
        <translation>Assistance...</translation>
    </message>
    <message>
        <source>About Lumetra...</source>
        <translation>À propos de Lumetra...</translation>
    </message>
    <message>
        <source>Switch sketch orientation</source>
        <translation>Changer l&apos;orientation du croquis</translation>
    </message>
    <message>
        <source>Tutorial...</source>
        <translation>Tutoriel...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>État...</translation>
    </message>
    <message>
        <source>Import drawings...</source>
        <translation>Importer des dessins...</translation>
    </message>
    <message>
        <source>Video export...</source>
        <translation>Export vidéo...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Plantage</translation>
    </message>
    <message>
        <source>Send a log report...</source>
        <translation>Envoyer le journal...</translation>
    </message>
    <message>
        <source>GIF export...</source>
        <translation>Export GIF...</translation>
    </message>
    <message>
        <source>Your GIF has been successfully exported.</source>
        <translation>Votre GIF a bien été exporté.</translation>
    </message>
    <message>
        <source>GIF export failed. Please contact support.</source>
        <translation>L&apos;export GIF a échoué. Veuillez contacter l&apos;assistance.</translation>
    </message>
    <message>
        <source>Display bottom bar</source>
        <translation>Afficher la barre du bas</translation>
    </message>
    <message>
        <source>3D cartesian system</source>
        <translation>Repère cartésien 3D</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Undo/Redo stack</source>
        <translation>Pile annuler/rétablir</translation>
    </message>
    <message>
        <source>Import image...</source>
        <translation>Importer une image...</translation>
    </message>
    <message>
        <source>Display toolbars</source>
        <translation>Afficher les barres d&apos;outils</translation>
    </message>
    <message>
        <source>Quick start guide...</source>
        <translation>Guide de démarrage rapide...</translation>
    </message>
    <message>
        <source>Reset default settings for this brush</source>
        <translation>Rétablir les réglages par défaut de cette brosse</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Kanvo</source>
        <translation>Kanvo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
    <message>
        <source>Your drawing was not saved: a drawing file name ends with %1 (%2)</source>
        <translation>Votre dessin n&apos;a pas été enregistré : le nom d&apos;un fichier de dessin doit se terminer par %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MediaCreatorWindow</name>
    <message>
        <source>Video export</source>
        <translation>Export vidéo</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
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
        <translation>Durée</translation>
    </message>
    <message>
        <source>second(s)</source>
        <translation>seconde(s)</translation>
    </message>
    <message>
        <source>Important : your final drawing will appear for 2 additional seconds at the end of the video.</source>
        <translation>Important : votre dessin final restera affiché 2 secondes de plus à la fin de la vidéo.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Settings</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation>Brosses</translation>
    </message>
    <message>
        <source>Lumetra Studio</source>
        <translation>Mode Studio</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Load undo/redo actions</source>
        <translation>Enregistrer les actions annuler/rétablir avec le dessin</translation>
    </message>
    <message>
        <source>This increases significantly the loading of the drawing.</source>
        <translation>Cette option allonge nettement le chargement du dessin.</translation>
    </message>
    <message>
        <source>Enable drawing with mouse</source>
        <translation>Dessiner avec la souris</translation>
    </message>
    <message>
        <source>Enable perturbation widget</source>
        <translation>Activer la détection des perturbations</translation>
    </message>
    <message>
        <source>Display 3D cursor</source>
        <translation>Afficher le curseur 3D</translation>
    </message>
    <message>
        <source>Add a temp save of your drawing</source>
        <translation>Enregistrer une copie temporaire de votre dessin</translation>
    </message>
    <message>
        <source>Reset Tips</source>
        <translation>Réafficher les astuces</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Drawings, sketches, and creative notes</source>
        <translation>Dessins, croquis et notes créatives</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialisation...</translation>
    </message>
</context>
<context>
    <name>StandaloneWindow</name>
    <message>
        <source>Load files</source>
        <translation>Charger les fichiers</translation>
    </message>
    <message>
        <source>Selected files</source>
        <translation>Fichiers sélectionnés</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Total des fichiers</translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout cocher</translation>
    </message>
</context>
<context>
    <name>ToolBar3D</name>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Stabilizer</source>
        <translation>Stabilisateur</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Camera-Object distance</source>
        <translation>Distance caméra-objet</translation>
    </message>
    <message>
        <source>Blur effect</source>
        <translation>Effet de flou</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Filmer</translation>
    </message>
    <message>
        <source>.mp4</source>
        <translation>.mp4</translation>
    </message>
    <message>
        <source>Plane composition</source>
        <translation>Composition des plans</translation>
    </message>
</context>
<context>
    <name>PerturbationWidget</name>
    <message>
        <source>Magnetic Environment</source>
        <translation>Environnement magnétique</translation>
    </message>
    <message>
        <source>Connect your Kanvo (USB) for more information on it&apos;s state.</source>
        <translation>Branchez votre Kanvo (USB) pour en savoir plus sur son état.</translation>
    </message>
    <message>
        <source>Your Kanvo has been incorrectly turned on</source>
        <translation>Votre Kanvo n&apos;a pas été allumé correctement</translation>
    </message>
    <message>
        <source>Move all magnetic disrupters 20 cm away from the Kanvo</source>
        <translation>Éloignez toutes les sources de perturbation magnétique à 20 cm du Kanvo</translation>
    </message>
    <message>
        <source>Keep your orvo pen or ring away and click here</source>
        <translation>Éloignez votre stylo orvo ou votre Ring, puis cliquez ici</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Favorable magnetic environment</source>
        <translation>Environnement magnétique favorable</translation>
    </message>
    <message>
        <source>This indicator is intended to help you optimize the performance of your Kanvo.</source>
        <translation>Cet indicateur vous aide à tirer le meilleur parti de votre Kanvo.</translation>
    </message>
    <message>
        <source>Unfavorable magnetic environment</source>
        <translation>Environnement magnétique défavorable</translation>
    </message>
    <message>
        <source>If the disturbances persist, keep your orvo pen or ring away and click here</source>
        <translation>Si les perturbations persistent, éloignez votre stylo orvo ou votre Ring, puis cliquez ici</translation>
    </message>
    <message>
        <source>Critical magnetic environment</source>
        <translation>Environnement magnétique critique</translation>
    </message>
    <message>
        <source>Magnetic environment</source>
        <translation>Environnement magnétique</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Orvo pens and rings</source>
        <translation>Stylos orvo et Rings</translation>
    </message>
    <message>
        <source>Electronic devices (smartphones,  ipad, ...)</source>
        <translation>Appareils électroniques (smartphones, iPad...)</translation>
    </message>
    <message>
        <source>Headphones, speakers, ...</source>
        <translation>Casques, enceintes...</translation>
    </message>
    <message>
        <source> Metallic objects (metal table stand, screw, ...)</source>
        <translation>Objets métalliques (pied de table en métal, vis...)</translation>
    </message>
</context>
<context>
    <name>UpdateAppWindow</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>Nouvelle mise à jour disponible !</translation>
    </message>
    <message>
        <source>Description missing.</source>
        <translation>Profitez d&apos;une expérience améliorée avec le Kanvo grâce à cette nouvelle version de Lumetra et à ses nouvelles fonctionnalités.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmWindow</name>
    <message>
        <source>An express update is available for your Kanvo</source>
        <translation>Une mise à jour express est disponible pour votre Kanvo</translation>
    </message>
    <message>
        <source>10s tops, let&apos;s go!</source>
        <translation>Allons-y, 10 s max !</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Please connect and turn on your Kanvo</source>
        <translation>Branchez et allumez votre Kanvo</translation>
    </message>
    <message>
        <source>Don&apos;t turn off your Kanvo</source>
        <translation>N&apos;éteignez pas votre Kanvo</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Mise à jour en cours</translation>
    </message>
    <message>
        <source>Turn on your Kanvo</source>
        <translation>Allumez votre Kanvo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update succeeded!</source>
        <translation>Mise à jour réussie !</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>- Make sure your Kanvo is connected on USB mode 
( LED shines white ).</source>
        <translation>- Vérifiez que le Kanvo est en mode USB
(la LED est blanche).</translation>
    </message>
    <message>
        <source>An error has occured</source>
        <translation>Une erreur s&apos;est produite</translation>
    </message>
    <message>
        <source>Ask for help</source>
        <translation>Obtenir de l&apos;aide</translation>
    </message>
</context>
<context>
    <name>WaitingWindow</name>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
</context>
</TS>
