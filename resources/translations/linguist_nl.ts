<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>InternalTraduction</name>
    <message>
        <source>New update is available. Would you like to install it now?</source>
        <comment>Popup MainWindow : mise à jour de l&apos;application disponible</comment>
        <translation>Er is een nieuwe update beschikbaar. Wilt u deze nu installeren?</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Titre de la fenêtre Enregistrer sous</comment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Titre de la fenêtre d&apos;impression</comment>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Titre de la fenêtre d&apos;ouverture de fichier</comment>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Color picker</source>
        <comment>Titre de la fenêtre de la palette de couleurs</comment>
        <translation>Kleurkiezer</translation>
    </message>
    <message>
        <source>Browse</source>
        <comment>Titre du sélecteur de dossier de l&apos;export GIF</comment>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Preferences</source>
        <comment>Titre du menu contextuel : préférences</comment>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Opacity(%)</source>
        <comment>Paramètre de brosse : opacité</comment>
        <translation>Dekking (%)</translation>
    </message>
    <message>
        <source>Size(mm)</source>
        <comment>Paramètre de brosse : épaisseur</comment>
        <translation>Grootte (mm)</translation>
    </message>
    <message>
        <source>Pen stroke smoothing</source>
        <comment>Paramètre de brosse : lissage des traits</comment>
        <translation>Lijnafvlakking</translation>
    </message>
    <message>
        <source>Hardness</source>
        <comment>Paramètre de brosse : dureté</comment>
        <translation>Hardheid</translation>
    </message>
    <message>
        <source>Speed sensitivity</source>
        <comment>Paramètre de brosse : sensibilité à la vitesse</comment>
        <translation>Snelheidsgevoeligheid</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Bouton de paramètre de brosse : niveau bas</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Bouton de paramètre de brosse : niveau moyen</comment>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hight</source>
        <comment>Bouton de paramètre de brosse : niveau haut</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Your drawing is empty</source>
        <comment>Popup : export vidéo d&apos;un dessin vide</comment>
        <translation>Uw tekening is leeg</translation>
    </message>
    <message>
        <source>File already exists, do you want to override it?</source>
        <comment>Popup : le fichier existe déjà</comment>
        <translation>Het bestand bestaat al. Wilt u het overschrijven?</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <comment>Popup export : nom de fichier invalide</comment>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>File is locked!</source>
        <comment>Popup : dessin verrouillé par une opération en cours</comment>
        <translation>Dit bestand wordt momenteel verwerkt!</translation>
    </message>
    <message>
        <source>Screenshot list is empty</source>
        <comment>Popup : aucune capture pour l&apos;export GIF</comment>
        <translation>De lijst met schermafbeeldingen is leeg</translation>
    </message>
    <message>
        <source>This actions will delete all the screenshots. Are you sure to continue?</source>
        <comment>Confirmation : suppression de toutes les captures GIF</comment>
        <translation>Hiermee worden alle schermafbeeldingen verwijderd. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Maximum number of screenshots reached</source>
        <comment>Notification : nombre maximum de captures atteint</comment>
        <translation>Maximumaantal schermafbeeldingen bereikt</translation>
    </message>
    <message>
        <source>Replay</source>
        <comment>Bouton du menu gauche : replay</comment>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Layers</source>
        <comment>Bouton du menu gauche : calques</comment>
        <translation>Lagen</translation>
    </message>
    <message>
        <source>Papers</source>
        <comment>Bouton du menu gauche : papiers</comment>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Import image</source>
        <comment>Bouton du menu gauche : import d&apos;image ; titre du choix d&apos;image</comment>
        <translation>Afbeelding importeren</translation>
    </message>
    <message>
        <source>Would you like to save your drawing?</source>
        <comment>Popup : fermeture avec un dessin non enregistré</comment>
        <translation>Wilt u uw tekening opslaan?</translation>
    </message>
    <message>
        <source>New sketch</source>
        <comment>Nom par défaut d&apos;un dessin</comment>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>This file is corrupted, please contact the application supprort</source>
        <comment>Popup : fichier de dessin corrompu</comment>
        <translation>Dit bestand kan niet worden geopend met de huidige versie van Lumetra</translation>
    </message>
    <message>
        <source>The file may have been moved or deleted</source>
        <comment>Popup : fichier récent introuvable</comment>
        <translation>Het bestand is mogelijk verplaatst of verwijderd</translation>
    </message>
    <message>
        <source>An error occurs during import image process, please contact the application support</source>
        <comment>Popup : échec du chargement de l&apos;image importée</comment>
        <translation>Er is een fout opgetreden bij het importeren van de afbeelding. Neem contact op met de ondersteuning van de applicatie.</translation>
    </message>
    <message>
        <source>Can not import this picture. Please, make sure that your picture is less than 6 mo</source>
        <comment>Popup : image importée trop lourde</comment>
        <translation>Deze afbeelding kan niet worden geïmporteerd. Zorg ervoor dat ze kleiner is dan 6 MB.</translation>
    </message>
    <message>
        <source>Media export succeeded</source>
        <comment>Export média : succès</comment>
        <translation>Uw video is geëxporteerd.</translation>
    </message>
    <message>
        <source>Media export failed, please contact the application support</source>
        <comment>Export média : échec</comment>
        <translation>De video-export is mislukt. Neem contact op met de ondersteuning.</translation>
    </message>
    <message>
        <source>Pencil</source>
        <comment>Nom de brosse : crayon graphite</comment>
        <translation>Potlood</translation>
    </message>
    <message>
        <source>Ballpoint pen</source>
        <comment>Nom de brosse : stylo bille</comment>
        <translation>Balpen</translation>
    </message>
    <message>
        <source>Marker</source>
        <comment>Nom de brosse : marqueur</comment>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Chalk</source>
        <comment>Nom de brosse : pastel gras</comment>
        <translation>Krijt</translation>
    </message>
    <message>
        <source>Felt</source>
        <comment>Nom de brosse : feutre</comment>
        <translation>Viltstift</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <comment>Nom de brosse : aérographe</comment>
        <translation>Airbrush</translation>
    </message>
    <message>
        <source>Eraser</source>
        <comment>Nom de brosse : gomme</comment>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Loading brushes...</source>
        <comment>Écran de démarrage : lecture des brosses</comment>
        <translation>Penselen laden...</translation>
    </message>
    <message>
        <source>Loading pens...</source>
        <comment>Écran de démarrage : lecture des stylos</comment>
        <translation>Pennen laden...</translation>
    </message>
    <message>
        <source>Loading layer </source>
        <comment>Écran de démarrage : lecture d&apos;un calque (suivi de son numéro)</comment>
        <translation>Laag laden: </translation>
    </message>
    <message>
        <source>(add layer)</source>
        <comment>Annuler/rétablir : calque ajouté</comment>
        <translation>(laag toevoegen)</translation>
    </message>
    <message>
        <source>(remove layer)</source>
        <comment>Annuler/rétablir : calque supprimé</comment>
        <translation>(laag verwijderen)</translation>
    </message>
    <message>
        <source>(move layer)</source>
        <comment>Annuler/rétablir : calque déplacé</comment>
        <translation>(laag verplaatsen)</translation>
    </message>
    <message>
        <source>(new stroke)</source>
        <comment>Annuler/rétablir : nouveau trait</comment>
        <translation>(nieuwe lijn)</translation>
    </message>
    <message>
        <source>Minimum required OpenGL 3.0 / ES 2.0 not found!</source>
        <comment>Popup : version OpenGL insuffisante</comment>
        <translation>Minimaal vereiste OpenGL 3.0 / ES 2.0 niet gevonden!</translation>
    </message>
    <message>
        <source>Loading shaders...</source>
        <comment>Écran de démarrage : compilation des shaders</comment>
        <translation>Shaders laden...</translation>
    </message>
    <message>
        <source>Generating FBO...</source>
        <comment>Écran de démarrage : création des framebuffers</comment>
        <translation>FBO&apos;s genereren...</translation>
    </message>
    <message>
        <source>Generating textures...</source>
        <comment>Écran de démarrage : création des textures</comment>
        <translation>Texturen genereren...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Menu contextuel : annuler</comment>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>Menu contextuel : rétablir</comment>
        <translation>&amp;Opnieuw</translation>
    </message>
    <message>
        <source>Drawing layer </source>
        <comment>Écran de démarrage : dessin d&apos;un calque (suivi de son numéro)</comment>
        <translation>Laag tekenen: </translation>
    </message>
    <message>
        <source>Paper</source>
        <comment>Export PSD : nom du calque de fond</comment>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <comment>Nom par défaut d&apos;un calque (%1 = numéro)</comment>
        <translation>Laag %1</translation>
    </message>
    <message>
        <source>Loading your file...</source>
        <comment>Fenêtre d&apos;attente MainWindow : chargement d&apos;un dessin</comment>
        <translation>Uw bestand wordt geladen...</translation>
    </message>
    <message>
        <source>Do you really want to delete this layer?</source>
        <comment>Confirmation : suppression d&apos;un calque</comment>
        <translation>Wilt u deze laag echt verwijderen?</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Bouton OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Bouton Annuler</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source> deleted files</source>
        <comment>Fenêtre Kanvo : suit le nombre de fichiers supprimés</comment>
        <translation> bestanden verwijderd</translation>
    </message>
    <message>
        <source> imported files</source>
        <comment>Fenêtre Kanvo : suit le nombre de fichiers importés</comment>
        <translation> bestanden geïmporteerd</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>Bouton Kanvo : connecter</comment>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <comment>Bouton Kanvo : déconnecter</comment>
        <translation>Verbreken</translation>
    </message>
    <message>
        <source>Connecting</source>
        <comment>Bouton Kanvo : connexion en cours</comment>
        <translation>Verbinding maken...</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <comment>Bouton Kanvo : déconnexion en cours</comment>
        <translation>Wordt verbroken...</translation>
    </message>
    <message>
        <source>Your Kanvo is connected</source>
        <comment>Fenêtre Kanvo : appareil connecté</comment>
        <translation>Uw Kanvo is verbonden</translation>
    </message>
    <message>
        <source>Your Kanvo is disconnected</source>
        <comment>Fenêtre des dessins du Kanvo : aucun appareil détecté</comment>
        <translation>Uw Kanvo is niet verbonden</translation>
    </message>
    <message>
        <source>Kanvo is no longer available</source>
        <comment>Popup : Kanvo injoignable</comment>
        <translation>Verbinding mislukt. Controleer of uw Kanvo is aangesloten en aangezet.</translation>
    </message>
    <message>
        <source>Kanvo name</source>
        <comment>Nom par défaut du Kanvo quand aucun n&apos;est détecté</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Bouton Kanvo : mettre à jour le firmware</comment>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Cancel update</source>
        <comment>Bouton Kanvo : arrêter la mise à jour</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Updated</source>
        <comment>Bouton Kanvo : firmware à jour</comment>
        <translation>Bijgewerkt</translation>
    </message>
    <message>
        <source>Do you really want to clear your Kanvo memory?</source>
        <comment>Confirmation : effacer la mémoire du Kanvo</comment>
        <translation>Wilt u het geheugen van uw Kanvo echt wissen?</translation>
    </message>
    <message>
        <source>Kanvo timeout. Please check the usb cable and restart the update</source>
        <comment>Mise à jour firmware : le Kanvo ne répond plus</comment>
        <translation>Er is een fout opgetreden. Controleer of uw Kanvo is aangesloten en aangezet en start de update opnieuw.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server. Please check your internet connection and restart the update</source>
        <comment>Mise à jour firmware : serveur injoignable</comment>
        <translation>Kan de server niet bereiken. Controleer uw internetverbinding en start de update opnieuw.</translation>
    </message>
    <message>
        <source>Your client has issued a malformed or illegal request</source>
        <comment>Mise à jour firmware : requête refusée par le serveur</comment>
        <translation>Er is een fout opgetreden. Neem contact op met de ondersteuning.</translation>
    </message>
    <message>
        <source>Update Error, please contact the application support</source>
        <comment>Mise à jour firmware : autre erreur</comment>
        <translation>Er is een fout opgetreden. Start de update opnieuw.</translation>
    </message>
    <message>
        <source>Kanvo disconnected. Please check the usb cable and restart the update</source>
        <comment>Mise à jour firmware : Kanvo déconnecté</comment>
        <translation>Kanvo losgekoppeld. Controleer de USB-kabel en start de update opnieuw.</translation>
    </message>
    <message>
        <source>No file found</source>
        <comment>Fenêtre des dessins du Kanvo : aucun fichier</comment>
        <translation>Geen bestand gevonden</translation>
    </message>
    <message>
        <source>Loading operation timed out</source>
        <comment>Fenêtre des dessins du Kanvo : délai de chargement dépassé</comment>
        <translation>Time-out bij het laden</translation>
    </message>
    <message>
        <source>Loading your file...</source>
        <comment>Fenêtre des dessins du Kanvo : chargement d&apos;un dessin</comment>
        <translation>Uw bestand wordt geladen...</translation>
    </message>
    <message>
        <source>Select a file!</source>
        <comment>Popup : sélectionner des fichiers</comment>
        <translation>Selecteer een bestand!</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected files?</source>
        <comment>Confirmation : suppression des fichiers du Kanvo</comment>
        <translation>Wilt u de geselecteerde bestanden echt verwijderen?</translation>
    </message>
    <message>
        <source>Deleting operation timed out</source>
        <comment>Fenêtre des dessins du Kanvo : délai de suppression dépassé</comment>
        <translation>Time-out bij het verwijderen</translation>
    </message>
    <message>
        <source>Maximum number of layers reached</source>
        <comment>Popup : nombre maximum de calques atteint</comment>
        <translation>Maximumaantal lagen bereikt</translation>
    </message>
    <message>
        <source> is connected</source>
        <comment>Notification barre système : suit le nom du Kanvo (connecté)</comment>
        <translation>is verbonden</translation>
    </message>
    <message>
        <source> is disconnected</source>
        <comment>Notification barre système : suit le nom du Kanvo (déconnecté)</comment>
        <translation>is niet meer verbonden</translation>
    </message>
    <message>
        <source>Erase with your mouse.</source>
        <comment>Astuce : gomme</comment>
        <translation>Gum met uw muis, of schuif de magnetische Ring op een gumpen om op uw Kanvo te gummen.</translation>
    </message>
    <message>
        <source>Spray the paint with the airbrush by pressing the S button.</source>
        <comment>Astuce : aérographe</comment>
        <translation>Spuit de verf met de airbrush door op de S-toets te drukken.</translation>
    </message>
    <message>
        <source>Edit that setting if you want to give a smoother look  to your strokes.</source>
        <comment>Astuce : lissage</comment>
        <translation>Pas deze instelling aan als u uw lijnen vloeiender wilt maken.</translation>
    </message>
    <message>
        <source>Your strokes will be more thin on your screen if you draw it faster on your Kanvo.</source>
        <comment>Astuce : sensibilité à la vitesse</comment>
        <translation>Uw lijnen worden dunner op het scherm als u sneller tekent op uw Kanvo.</translation>
    </message>
    <message>
        <source>Drag’n drop your layers with your cursor into the list to change the order of appearance.</source>
        <comment>Astuce : liste des calques</comment>
        <translation>Sleep uw lagen met de cursor in de lijst om de volgorde te wijzigen.</translation>
    </message>
    <message>
        <source>Double-click to open the color picker.</source>
        <comment>Astuce : palette de couleurs</comment>
        <translation>Dubbelklik op het palet om de kleurkiezer te openen en een eigen tint te maken.</translation>
    </message>
    <message>
        <source>Press S to spray</source>
        <comment>Texte du curseur de l&apos;aérographe</comment>
        <translation>Druk op S</translation>
    </message>
    <message>
        <source>You have reached the maximum number of characters: max 8 characters</source>
        <comment>Renommage du Kanvo : 8 caractères maximum</comment>
        <translation>U hebt het maximumaantal tekens bereikt: maximaal 8 tekens</translation>
    </message>
    <message>
        <source>Soft</source>
        <comment>Type de gomme : douce</comment>
        <translation>Zacht</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>Type de gomme : dure</comment>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Display toolbars</source>
        <comment>Menu affichage : afficher les barres d&apos;outils</comment>
        <translation>Werkbalken weergeven</translation>
    </message>
    <message>
        <source>Hide toolbars</source>
        <comment>Menu affichage : masquer les barres d&apos;outils</comment>
        <translation>Werkbalken verbergen</translation>
    </message>
    <message>
        <source>Favorable magnetic environment</source>
        <comment>Titre : environnement magnétique favorable</comment>
        <translation>Gunstige magnetische omgeving</translation>
    </message>
    <message>
        <source>Unfavorable magnetic environment</source>
        <comment>Titre : environnement magnétique défavorable</comment>
        <translation>Ongunstige magnetische omgeving</translation>
    </message>
    <message>
        <source>Critical magnetic environment</source>
        <comment>Titre : environnement magnétique critique</comment>
        <translation>Kritieke magnetische omgeving</translation>
    </message>
    <message>
        <source>Oooops... An error has occurred. Do you want to recover your last drawing?</source>
        <comment>Popup : récupérer le dernier dessin après un plantage</comment>
        <translation>Oeps… Er is een fout opgetreden. Wilt u uw laatste tekening herstellen?</translation>
    </message>
    <message>
        <source>Pick on Photos</source>
        <comment>Choisir une image dans Photos</comment>
        <translation>Kiezen uit Foto&apos;s</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <comment>Prendre une photo</comment>
        <translation>Foto maken</translation>
    </message>
    <message>
        <source>Press Kanvo right button to spray</source>
        <comment>Astuce aérographe sur mobile</comment>
        <translation>Druk op een willekeurige knop boven op uw Kanvo om het spuiten te starten en te stoppen.</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>Nom de dossier : non classé</comment>
        <translation>Niet ingedeeld</translation>
    </message>
    <message>
        <source>Artists contents</source>
        <comment>Nom de dossier : contenus d&apos;artistes</comment>
        <translation>Content van kunstenaars</translation>
    </message>
    <message>
        <source>Screenless mode</source>
        <comment>Nom de dossier : mode sans écran</comment>
        <translation>Modus zonder scherm</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>Nom par défaut d&apos;un fichier de la galerie</comment>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <comment>Nom par défaut d&apos;un dossier de la galerie</comment>
        <translation>Naamloze map</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Drawing, sketches and creative notes</source>
        <translation>Tekeningen, schetsen en creatieve notities</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>© 2026 The Lumetra developers</source>
        <translation>© 2026 De ontwikkelaars van Lumetra</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licentie</translation>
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
        <translation>Laag</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Stroke smoothing level</comment>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stroke smoothing level</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Speed sensitivity level</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Speed sensitivity level</comment>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Speed sensitivity level</comment>
        <translation>Hoog</translation>
    </message>
</context>
<context>
    <name>CloseWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>CustomProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>FileDeletingWindow</name>
    <message>
        <source>Deleting files</source>
        <translation>Bestanden worden verwijderd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Huidig bestand</translation>
    </message>
    <message>
        <source>successfully deleted</source>
        <translation>Verwijderd</translation>
    </message>
</context>
<context>
    <name>FileLoadingWindow</name>
    <message>
        <source>Loading files</source>
        <translation>Bestanden worden geladen</translation>
    </message>
    <message>
        <source>currentFile</source>
        <translation>Huidig bestand</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message numerus="yes">
        <source>successfully imported</source>
        <extracomment>Follows the number of drawings imported</extracomment>
        <translation>
            <numerusform>geïmporteerd</numerusform>
            <numerusform>geïmporteerd</numerusform>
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
            <numerusform>beschadigd bestand </numerusform>
            <numerusform>beschadigde bestanden </numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Nu openen</translation>
    </message>
</context>
<context>
    <name>FirstLaunchFunnel</name>
    <message>
        <source>Welcome page</source>
        <comment>Welcome page title</comment>
        <translation>Welkom bij Lumetra</translation>
    </message>
    <message>
        <source>Precautions</source>
        <comment>Precautions page title</comment>
        <translation>Aandachtspunten voor de beste prestaties</translation>
    </message>
    <message>
        <source>Buttons</source>
        <comment>Buttons page title</comment>
        <translation>Zet uw Kanvo aan</translation>
    </message>
    <message>
        <source>ON / OFF</source>
        <comment>Buttons page animation caption</comment>
        <translation>AAN / UIT</translation>
    </message>
    <message>
        <source>Connect the Kanvo</source>
        <comment>Connect page title</comment>
        <translation>Sluit de Kanvo aan</translation>
    </message>
    <message>
        <source>Paper position</source>
        <comment>Paper page title</comment>
        <translation>Zo legt u uw papier op de Kanvo</translation>
    </message>
    <message>
        <source>Leds</source>
        <comment>Leds page title</comment>
        <translation>Zo ziet u of de Kanvo uw pen detecteert</translation>
    </message>
    <message>
        <source>The Ring ?</source>
        <comment>Ring page title</comment>
        <translation>Zo gebruikt u de Ring</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <translation>Volg de instructies op het scherm om uw Kanvo te verbinden en laat uw creativiteit de vrije loop.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Precautions page description</comment>
        <translation>Houd alle magnetische voorwerpen minstens 20 cm bij de Kanvo vandaan (metalen voorwerpen, luidsprekers, magneten, telefoons enz.).

Houd de orvo-pen of de Ring uit de buurt terwijl de Kanvo opstart.

Zet de Kanvo niet op een tafel met metalen onderdelen.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Buttons page description</comment>
        <translation>Houd de AAN/UIT-knop ingedrukt om uw Kanvo aan te zetten.

Wissel tussen de modi door op de AAN/UIT-knop te drukken:

USB-verbinding — witte led
BLE-verbinding — blauwe led
Modus zonder scherm — groene led</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Connect page description</comment>
        <translation>Sluit de Kanvo met de USB-kabel aan op uw computer.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Paper page description</comment>
        <translation>Leg uw vel papier tussen de 4 markeringen.
Verschuif het vel niet terwijl u de Kanvo gebruikt.

Zet uw vel vast met de klemmen.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Leds page description</comment>
        <translation>De led aan de voorkant brandt wit wanneer de pen wordt gedetecteerd.

Hij brandt paars wanneer de penpunt het papier raakt.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Ring page description</comment>
        <translation>Schuif de Ring over een geschikt tekengereedschap.
Stel de Ring met de orvo-pen op de juiste afstand in.
Richt de magneet zo dat hij loodrecht op uw gereedschap blijft staan.

Houd de knop rechtsboven op uw Kanvo ingedrukt (een paarse led knippert langzaam).
Zet de punt van uw gereedschap in het midden van de Kanvo en laat de knop los.

Herhaal dit telkens wanneer u van gereedschap wisselt (orvo-pen of Ring).</translation>
    </message>
    <message>
        <source>Download the Quick Start Guide
</source>
        <comment>Finish page button</comment>
        <translation>Download de snelstartgids
</translation>
    </message>
    <message>
        <source>
and become a Kanvo expert!</source>
        <comment>Finish page label</comment>
        <translation>
en word een Kanvo-expert!</translation>
    </message>
</context>
<context>
    <name>GIFCreatorWindow</name>
    <message>
        <source>GIF export</source>
        <translation>GIF-export</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
</context>
<context>
    <name>HIDWindow</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Turn your kanvo into a graphic tablet!</source>
        <translation>Maak van uw Kanvo een tekentablet!</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>The only multipurpose tool that&apos;s compatible with all creative types!</source>
        <translation>Het enige veelzijdige hulpmiddel voor elk soort creatieveling!</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Niet meer weergeven</translation>
    </message>
</context>
<context>
    <name>IconWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>KanvoWindow</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Kanvo version </source>
        <translation>Kanvo-versie</translation>
    </message>
    <message>
        <source>Kanvo</source>
        <translation>Kanvo</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Geheugen wissen</translation>
    </message>
    <message>
        <source>Memory left </source>
        <translation>Vrij geheugen</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>Memory left, in megabytes</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Number of drawings </source>
        <translation>Aantal tekeningen</translation>
    </message>
    <message>
        <source>Import drawings</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Naam</translation>
    </message>
    <message>
        <source>Double click to rename</source>
        <translation>Dubbelklik om de naam te wijzigen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Batterijniveau</translation>
    </message>
    <message>
        <source>Your Kanvo cannot store these characters: %1</source>
        <translation>Uw Kanvo kan deze tekens niet opslaan: %1</translation>
    </message>
    <message>
        <source>No update server is configured, so the Kanvo cannot be updated.</source>
        <translation>Er is geen updateserver ingesteld, dus de Kanvo kan niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Your Kanvo is being used by another program. Please close that program and try again.</source>
        <translation>Uw Kanvo wordt door een ander programma gebruikt. Sluit dat programma en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Your Kanvo cannot be opened: the lock file %1 belongs to no running program or is damaged. Remove that file and try again.</source>
        <translation>Uw Kanvo kan niet worden geopend: het vergrendelingsbestand %1 hoort bij geen actief programma of is beschadigd. Verwijder dat bestand en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Your Kanvo cannot be opened: its port did not open in time, probably because of a damaged lock file in the folder %1. Remove the Kanvo&apos;s lock files from that folder (their names start with LCK..) and try again.</source>
        <translation>Uw Kanvo kan niet worden geopend: de poort is niet op tijd geopend, waarschijnlijk door een beschadigd vergrendelingsbestand in %1. Verwijder de vergrendelingsbestanden van de Kanvo uit die map (hun naam begint met LCK..) en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>KanvosListWindow</name>
    <message>
        <source>Select the Kanvo you want to connect</source>
        <translation>Selecteer de Kanvo die u wilt verbinden</translation>
    </message>
    <message>
        <source>Connect your Kanvo</source>
        <translation>Uw Kanvo verbinden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A Kanvo update is available !</source>
        <translation>Er is een Kanvo-update beschikbaar!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Your drawing could not be saved to %1</source>
        <translation>Uw tekening kon niet worden opgeslagen in %1</translation>
    </message>
    <message>
        <source>Your drawing is not being saved automatically: Lumetra cannot write its copy in %1 (%2). Save your drawing to keep it. Automatic saving resumes by itself as soon as the folder can be written again.</source>
        <translation>Uw tekening wordt niet automatisch opgeslagen: Lumetra kan de kopie niet schrijven in %1 (%2). Sla uw tekening op om haar te behouden. Het automatisch opslaan gaat vanzelf verder zodra er weer in de map kan worden geschreven.</translation>
    </message>
    <message>
        <source>Your drawing is not being saved automatically: every autosave copy is held by another running Lumetra. Save your drawing to keep it.</source>
        <translation>Uw tekening wordt niet automatisch opgeslagen: elke kopie voor automatisch opslaan is in gebruik door een ander actief Lumetra. Sla uw tekening op om haar te behouden.</translation>
    </message>
    <message>
        <source>The drawing left behind when Lumetra last closed unexpectedly is kept as it is and will be offered back at a later start.</source>
        <translation>De tekening die achterbleef toen Lumetra de laatste keer onverwacht werd afgesloten, blijft ongewijzigd bewaard en wordt u bij een latere start opnieuw aangeboden.</translation>
    </message>
    <message>
        <source>cause unknown</source>
        <translation>oorzaak onbekend</translation>
    </message>
    <message>
        <source>%1 could not be read: the file is missing or you are not allowed to open it.</source>
        <translation>%1 kan niet worden gelezen: het bestand ontbreekt of u mag het niet openen.</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of Lumetra. Please update Lumetra to open it.</source>
        <translation>%1 is gemaakt met een nieuwere versie van Lumetra. Werk Lumetra bij om het te openen.</translation>
    </message>
    <message>
        <source>%1 is too large to open: its pictures need more memory than a drawing may use.</source>
        <translation>%1 is te groot om te openen: de afbeeldingen erin hebben meer geheugen nodig dan een tekening mag gebruiken.</translation>
    </message>
    <message>
        <source>%1 is damaged or is not a Lumetra drawing.</source>
        <translation>%1 is beschadigd of is geen Lumetra-tekening.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is damaged and was opened only in part: %n stroke(s) could not be read and were left out. Your next save asks for a new name, so that the original file is kept.</source>
        <translation>
            <numerusform>%1 is beschadigd en kon maar gedeeltelijk worden geopend: %n lijn kon niet worden gelezen en is weggelaten. Bij de volgende keer opslaan wordt u om een nieuwe naam gevraagd, zodat het oorspronkelijke bestand bewaard blijft.</numerusform>
            <numerusform>%1 is beschadigd en kon maar gedeeltelijk worden geopend: %n lijnen konden niet worden gelezen en zijn weggelaten. Bij de volgende keer opslaan wordt u om een nieuwe naam gevraagd, zodat het oorspronkelijke bestand bewaard blijft.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was exported: the folder %1 does not exist.</source>
        <translation>Er is niets geëxporteerd: de map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Nothing was exported: you are not allowed to write in the folder %1.</source>
        <translation>Er is niets geëxporteerd: u mag niet schrijven in de map %1.</translation>
    </message>
    <message>
        <source>Nothing was exported: %1 could not be written.</source>
        <translation>Er is niets geëxporteerd: %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Nothing was exported: the picture of the drawing could not be made.</source>
        <translation>Er is niets geëxporteerd: de afbeelding van de tekening kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Lumetra Export Format</source>
        <comment>Name of the drawing files in the open and save dialogs</comment>
        <translation>Lumetra-exportformaat</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Recently opened files</source>
        <translation>Recent geopende bestanden</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Support...</source>
        <translation>Ondersteuning...</translation>
    </message>
    <message>
        <source>About Lumetra...</source>
        <translation>Over Lumetra...</translation>
    </message>
    <message>
        <source>Switch sketch orientation</source>
        <translation>Oriëntatie van de schets wisselen</translation>
    </message>
    <message>
        <source>Tutorial...</source>
        <translation>Rondleiding...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Status...</translation>
    </message>
    <message>
        <source>Import drawings...</source>
        <translation>Tekeningen importeren...</translation>
    </message>
    <message>
        <source>Video export...</source>
        <translation>Video exporteren...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Crash</translation>
    </message>
    <message>
        <source>Send a log report...</source>
        <translation>Logboekrapport verzenden...</translation>
    </message>
    <message>
        <source>GIF export...</source>
        <translation>GIF exporteren...</translation>
    </message>
    <message>
        <source>Your GIF has been successfully exported.</source>
        <translation>Uw GIF is geëxporteerd.</translation>
    </message>
    <message>
        <source>GIF export failed. Please contact support.</source>
        <translation>De GIF-export is mislukt. Neem contact op met de ondersteuning.</translation>
    </message>
    <message>
        <source>Display bottom bar</source>
        <translation>Onderbalk weergeven</translation>
    </message>
    <message>
        <source>3D cartesian system</source>
        <translation>Cartesisch 3D-assenstelsel</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermafbeelding</translation>
    </message>
    <message>
        <source>Undo/Redo stack</source>
        <translation>Stapel ongedaan maken/opnieuw</translation>
    </message>
    <message>
        <source>Import image...</source>
        <translation>Afbeelding importeren...</translation>
    </message>
    <message>
        <source>Display toolbars</source>
        <translation>Werkbalken weergeven</translation>
    </message>
    <message>
        <source>Quick start guide...</source>
        <translation>Snelstartgids...</translation>
    </message>
    <message>
        <source>Reset default settings for this brush</source>
        <translation>Standaardinstellingen van dit penseel herstellen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Kanvo</source>
        <translation>Kanvo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Ontwikkelaar</translation>
    </message>
    <message>
        <source>Your drawing was not saved: a drawing file name ends with %1 (%2)</source>
        <translation>Uw tekening is niet opgeslagen: de naam van een tekenbestand moet eindigen op %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MediaCreatorWindow</name>
    <message>
        <source>Video export</source>
        <translation>Video-export</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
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
        <translation>Duur</translation>
    </message>
    <message>
        <source>second(s)</source>
        <translation>seconde(n)</translation>
    </message>
    <message>
        <source>Important : your final drawing will appear for 2 additional seconds at the end of the video.</source>
        <translation>Belangrijk: uw eindtekening blijft aan het einde van de video nog 2 seconden in beeld.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Settings</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation>Penselen</translation>
    </message>
    <message>
        <source>Lumetra Studio</source>
        <translation>Studiomodus</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Load undo/redo actions</source>
        <translation>Bewerkingsgeschiedenis met de tekening opslaan</translation>
    </message>
    <message>
        <source>This increases significantly the loading of the drawing.</source>
        <translation>Deze optie maakt het laden van de tekening aanzienlijk trager.</translation>
    </message>
    <message>
        <source>Enable drawing with mouse</source>
        <translation>Tekenen met de muis toestaan</translation>
    </message>
    <message>
        <source>Enable perturbation widget</source>
        <translation>Storingsdetectie inschakelen</translation>
    </message>
    <message>
        <source>Display 3D cursor</source>
        <translation>3D-cursor weergeven</translation>
    </message>
    <message>
        <source>Add a temp save of your drawing</source>
        <translation>Een tijdelijke kopie van uw tekening opslaan</translation>
    </message>
    <message>
        <source>Reset Tips</source>
        <translation>Tips opnieuw tonen</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Drawings, sketches, and creative notes</source>
        <translation>Tekeningen, schetsen en creatieve notities</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialiseren...</translation>
    </message>
</context>
<context>
    <name>StandaloneWindow</name>
    <message>
        <source>Load files</source>
        <translation>Bestanden laden</translation>
    </message>
    <message>
        <source>Selected files</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Aantal bestanden</translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>ToolBar3D</name>
    <message>
        <source>Drawing</source>
        <translation>Tekening</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>Stabilizer</source>
        <translation>Stabilisator</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Compositie</translation>
    </message>
    <message>
        <source>Camera-Object distance</source>
        <translation>Afstand camera-object</translation>
    </message>
    <message>
        <source>Blur effect</source>
        <translation>Vervaging</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>.mp4</source>
        <translation>.mp4</translation>
    </message>
    <message>
        <source>Plane composition</source>
        <translation>Compositie van vlakken</translation>
    </message>
</context>
<context>
    <name>PerturbationWidget</name>
    <message>
        <source>Magnetic Environment</source>
        <translation>Magnetische omgeving</translation>
    </message>
    <message>
        <source>Connect your Kanvo (USB) for more information on it&apos;s state.</source>
        <translation>Sluit uw Kanvo (USB) aan voor meer informatie over de status.</translation>
    </message>
    <message>
        <source>Your Kanvo has been incorrectly turned on</source>
        <translation>Uw Kanvo is niet goed aangezet</translation>
    </message>
    <message>
        <source>Move all magnetic disrupters 20 cm away from the Kanvo</source>
        <translation>Houd alle magnetische storingsbronnen 20 cm bij de Kanvo vandaan</translation>
    </message>
    <message>
        <source>Keep your orvo pen or ring away and click here</source>
        <translation>Houd uw orvo-pen of Ring op afstand en klik hier</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Favorable magnetic environment</source>
        <translation>Gunstige magnetische omgeving</translation>
    </message>
    <message>
        <source>This indicator is intended to help you optimize the performance of your Kanvo.</source>
        <translation>Deze indicator helpt u de prestaties van uw Kanvo te optimaliseren.</translation>
    </message>
    <message>
        <source>Unfavorable magnetic environment</source>
        <translation>Ongunstige magnetische omgeving</translation>
    </message>
    <message>
        <source>If the disturbances persist, keep your orvo pen or ring away and click here</source>
        <translation>Als de storingen aanhouden, houd dan uw orvo-pen of Ring op afstand en klik hier</translation>
    </message>
    <message>
        <source>Critical magnetic environment</source>
        <translation>Kritieke magnetische omgeving</translation>
    </message>
    <message>
        <source>Magnetic environment</source>
        <translation>Magnetische omgeving</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Niet meer weergeven</translation>
    </message>
    <message>
        <source>Orvo pens and rings</source>
        <translation>orvo-pennen en Rings</translation>
    </message>
    <message>
        <source>Electronic devices (smartphones,  ipad, ...)</source>
        <translation>Elektronische apparaten (smartphones, iPad...)</translation>
    </message>
    <message>
        <source>Headphones, speakers, ...</source>
        <translation>Koptelefoons, luidsprekers...</translation>
    </message>
    <message>
        <source> Metallic objects (metal table stand, screw, ...)</source>
        <translation>Metalen voorwerpen (metalen tafelpoot, schroeven...)</translation>
    </message>
</context>
<context>
    <name>UpdateAppWindow</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>Nieuwe update beschikbaar!</translation>
    </message>
    <message>
        <source>Description missing.</source>
        <translation>Geniet van een nog betere ervaring met de Kanvo dankzij deze bijgewerkte versie van Lumetra en de nieuwe functies.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmWindow</name>
    <message>
        <source>An express update is available for your Kanvo</source>
        <translation>Er is een snelle update beschikbaar voor uw Kanvo</translation>
    </message>
    <message>
        <source>10s tops, let&apos;s go!</source>
        <translation>Max. 10 s, aan de slag!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Please connect and turn on your Kanvo</source>
        <translation>Sluit uw Kanvo aan en zet hem aan</translation>
    </message>
    <message>
        <source>Don&apos;t turn off your Kanvo</source>
        <translation>Zet uw Kanvo niet uit</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Update wordt uitgevoerd</translation>
    </message>
    <message>
        <source>Turn on your Kanvo</source>
        <translation>Zet uw Kanvo aan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update succeeded!</source>
        <translation>Update geslaagd!</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>- Make sure your Kanvo is connected on USB mode 
( LED shines white ).</source>
        <translation>- Controleer of uw Kanvo in USB-modus staat
(de led brandt wit).</translation>
    </message>
    <message>
        <source>An error has occured</source>
        <translation>Er is een fout opgetreden</translation>
    </message>
    <message>
        <source>Ask for help</source>
        <translation>Hulp vragen</translation>
    </message>
</context>
<context>
    <name>WaitingWindow</name>
    <message>
        <source>Please wait</source>
        <translation>Even geduld</translation>
    </message>
</context>
</TS>
