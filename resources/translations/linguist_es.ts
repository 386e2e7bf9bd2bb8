<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>InternalTraduction</name>
    <message>
        <source>New update is available. Would you like to install it now?</source>
        <comment>Popup MainWindow : mise à jour de l&apos;application disponible</comment>
        <translation>Hay una nueva actualización disponible. ¿Quieres instalarla ahora?</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Titre de la fenêtre Enregistrer sous</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Titre de la fenêtre d&apos;impression</comment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Titre de la fenêtre d&apos;ouverture de fichier</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Color picker</source>
        <comment>Titre de la fenêtre de la palette de couleurs</comment>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>Browse</source>
        <comment>Titre du sélecteur de dossier de l&apos;export GIF</comment>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <comment>Titre du menu contextuel : préférences</comment>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Opacity(%)</source>
        <comment>Paramètre de brosse : opacité</comment>
        <translation>Opacidad (%)</translation>
    </message>
    <message>
        <source>Size(mm)</source>
        <comment>Paramètre de brosse : épaisseur</comment>
        <translation>Tamaño (mm)</translation>
    </message>
    <message>
        <source>Pen stroke smoothing</source>
        <comment>Paramètre de brosse : lissage des traits</comment>
        <translation>Suavizado del trazo</translation>
    </message>
    <message>
        <source>Hardness</source>
        <comment>Paramètre de brosse : dureté</comment>
        <translation>Dureza</translation>
    </message>
    <message>
        <source>Speed sensitivity</source>
        <comment>Paramètre de brosse : sensibilité à la vitesse</comment>
        <translation>Efecto de la velocidad</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Bouton de paramètre de brosse : niveau bas</comment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Bouton de paramètre de brosse : niveau moyen</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Hight</source>
        <comment>Bouton de paramètre de brosse : niveau haut</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Your drawing is empty</source>
        <comment>Popup : export vidéo d&apos;un dessin vide</comment>
        <translation>Tu dibujo está vacío</translation>
    </message>
    <message>
        <source>File already exists, do you want to override it?</source>
        <comment>Popup : le fichier existe déjà</comment>
        <translation>El archivo ya existe. ¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <comment>Popup export : nom de fichier invalide</comment>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>File is locked!</source>
        <comment>Popup : dessin verrouillé par une opération en cours</comment>
        <translation>¡Este archivo se está procesando!</translation>
    </message>
    <message>
        <source>Screenshot list is empty</source>
        <comment>Popup : aucune capture pour l&apos;export GIF</comment>
        <translation>La lista de capturas está vacía</translation>
    </message>
    <message>
        <source>This actions will delete all the screenshots. Are you sure to continue?</source>
        <comment>Confirmation : suppression de toutes les captures GIF</comment>
        <translation>Esta acción eliminará todas las capturas. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>Maximum number of screenshots reached</source>
        <comment>Notification : nombre maximum de captures atteint</comment>
        <translation>Se ha alcanzado el número máximo de capturas</translation>
    </message>
    <message>
        <source>Replay</source>
        <comment>Bouton du menu gauche : replay</comment>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Layers</source>
        <comment>Bouton du menu gauche : calques</comment>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Papers</source>
        <comment>Bouton du menu gauche : papiers</comment>
        <translation>Papeles</translation>
    </message>
    <message>
        <source>Import image</source>
        <comment>Bouton du menu gauche : import d&apos;image ; titre du choix d&apos;image</comment>
        <translation>Importar imagen</translation>
    </message>
    <message>
        <source>Would you like to save your drawing?</source>
        <comment>Popup : fermeture avec un dessin non enregistré</comment>
        <translation>¿Quieres guardar tu dibujo?</translation>
    </message>
    <message>
        <source>New sketch</source>
        <comment>Nom par défaut d&apos;un dessin</comment>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>This file is corrupted, please contact the application supprort</source>
        <comment>Popup : fichier de dessin corrompu</comment>
        <translation>No se puede abrir este archivo con la versión actual de Lumetra</translation>
    </message>
    <message>
        <source>The file may have been moved or deleted</source>
        <comment>Popup : fichier récent introuvable</comment>
        <translation>Es posible que el archivo se haya movido o eliminado</translation>
    </message>
    <message>
        <source>An error occurs during import image process, please contact the application support</source>
        <comment>Popup : échec du chargement de l&apos;image importée</comment>
        <translation>Se ha producido un error al importar la imagen. Ponte en contacto con el soporte de la aplicación.</translation>
    </message>
    <message>
        <source>Can not import this picture. Please, make sure that your picture is less than 6 mo</source>
        <comment>Popup : image importée trop lourde</comment>
        <translation>No se puede importar esta imagen. Asegúrate de que ocupe menos de 6 MB.</translation>
    </message>
    <message>
        <source>Media export succeeded</source>
        <comment>Export média : succès</comment>
        <translation>Tu vídeo se ha exportado correctamente.</translation>
    </message>
    <message>
        <source>Media export failed, please contact the application support</source>
        <comment>Export média : échec</comment>
        <translation>No se ha podido exportar el vídeo. Ponte en contacto con el soporte.</translation>
    </message>
    <message>
        <source>Pencil</source>
        <comment>Nom de brosse : crayon graphite</comment>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Ballpoint pen</source>
        <comment>Nom de brosse : stylo bille</comment>
        <translation>Bolígrafo</translation>
    </message>
    <message>
        <source>Marker</source>
        <comment>Nom de brosse : marqueur</comment>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Chalk</source>
        <comment>Nom de brosse : pastel gras</comment>
        <translation>Tiza</translation>
    </message>
    <message>
        <source>Felt</source>
        <comment>Nom de brosse : feutre</comment>
        <translation>Rotulador</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <comment>Nom de brosse : aérographe</comment>
        <translation>Aerógrafo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <comment>Nom de brosse : gomme</comment>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Loading brushes...</source>
        <comment>Écran de démarrage : lecture des brosses</comment>
        <translation>Cargando pinceles...</translation>
    </message>
    <message>
        <source>Loading pens...</source>
        <comment>Écran de démarrage : lecture des stylos</comment>
        <translation>Cargando lápices...</translation>
    </message>
    <message>
        <source>Loading layer </source>
        <comment>Écran de démarrage : lecture d&apos;un calque (suivi de son numéro)</comment>
        <translation>Cargando capa </translation>
    </message>
    <message>
        <source>(add layer)</source>
        <comment>Annuler/rétablir : calque ajouté</comment>
        <translation>(añadir capa)</translation>
    </message>
    <message>
        <source>(remove layer)</source>
        <comment>Annuler/rétablir : calque supprimé</comment>
        <translation>(eliminar capa)</translation>
    </message>
    <message>
        <source>(move layer)</source>
        <comment>Annuler/rétablir : calque déplacé</comment>
        <translation>(mover capa)</translation>
    </message>
    <message>
        <source>(new stroke)</source>
        <comment>Annuler/rétablir : nouveau trait</comment>
        <translation>(nuevo trazo)</translation>
    </message>
    <message>
        <source>Minimum required OpenGL 3.0 / ES 2.0 not found!</source>
        <comment>Popup : version OpenGL insuffisante</comment>
        <translation>No se ha encontrado el mínimo requerido de OpenGL 3.0 / ES 2.0.</translation>
    </message>
    <message>
        <source>Loading shaders...</source>
        <comment>Écran de démarrage : compilation des shaders</comment>
        <translation>Cargando shaders...</translation>
    </message>
    <message>
        <source>Generating FBO...</source>
        <comment>Écran de démarrage : création des framebuffers</comment>
        <translation>Generando FBO...</translation>
    </message>
    <message>
        <source>Generating textures...</source>
        <comment>Écran de démarrage : création des textures</comment>
        <translation>Generando texturas...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Menu contextuel : annuler</comment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>Menu contextuel : rétablir</comment>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Drawing layer </source>
        <comment>Écran de démarrage : dessin d&apos;un calque (suivi de son numéro)</comment>
        <translation>Dibujando capa </translation>
    </message>
    <message>
        <source>Paper</source>
        <comment>Export PSD : nom du calque de fond</comment>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <comment>Nom par défaut d&apos;un calque (%1 = numéro)</comment>
        <translation>Capa %1</translation>
    </message>
    <message>
        <source>Loading your file...</source>
        <comment>Fenêtre d&apos;attente MainWindow : chargement d&apos;un dessin</comment>
        <translation>Cargando tu archivo...</translation>
    </message>
    <message>
        <source>Do you really want to delete this layer?</source>
        <comment>Confirmation : suppression d&apos;un calque</comment>
        <translation>¿Seguro que quieres eliminar esta capa?</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Bouton OK</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Bouton Annuler</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> deleted files</source>
        <comment>Fenêtre Kanvo : suit le nombre de fichiers supprimés</comment>
        <translation> archivos eliminados</translation>
    </message>
    <message>
        <source> imported files</source>
        <comment>Fenêtre Kanvo : suit le nombre de fichiers importés</comment>
        <translation> archivos importados</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>Bouton Kanvo : connecter</comment>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <comment>Bouton Kanvo : déconnecter</comment>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connecting</source>
        <comment>Bouton Kanvo : connexion en cours</comment>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <comment>Bouton Kanvo : déconnexion en cours</comment>
        <translation>Desconectando</translation>
    </message>
    <message>
        <source>Your Kanvo is connected</source>
        <comment>Fenêtre Kanvo : appareil connecté</comment>
        <translation>Tu Kanvo está conectado</translation>
    </message>
    <message>
        <source>Your Kanvo is disconnected</source>
        <comment>Fenêtre des dessins du Kanvo : aucun appareil détecté</comment>
        <translation>Tu Kanvo está desconectado</translation>
    </message>
    <message>
        <source>Kanvo is no longer available</source>
        <comment>Popup : Kanvo injoignable</comment>
        <translation>No se ha podido conectar. Asegúrate de que tu Kanvo está conectado y encendido.</translation>
    </message>
    <message>
        <source>Kanvo name</source>
        <comment>Nom par défaut du Kanvo quand aucun n&apos;est détecté</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Bouton Kanvo : mettre à jour le firmware</comment>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Cancel update</source>
        <comment>Bouton Kanvo : arrêter la mise à jour</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Updated</source>
        <comment>Bouton Kanvo : firmware à jour</comment>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Do you really want to clear your Kanvo memory?</source>
        <comment>Confirmation : effacer la mémoire du Kanvo</comment>
        <translation>¿Seguro que quieres borrar la memoria de tu Kanvo?</translation>
    </message>
    <message>
        <source>Kanvo timeout. Please check the usb cable and restart the update</source>
        <comment>Mise à jour firmware : le Kanvo ne répond plus</comment>
        <translation>Se ha producido un error. Asegúrate de que tu Kanvo está conectado y encendido y vuelve a iniciar la actualización.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server. Please check your internet connection and restart the update</source>
        <comment>Mise à jour firmware : serveur injoignable</comment>
        <translation>No se puede conectar con el servidor. Comprueba tu conexión a Internet y vuelve a iniciar la actualización.</translation>
    </message>
    <message>
        <source>Your client has issued a malformed or illegal request</source>
        <comment>Mise à jour firmware : requête refusée par le serveur</comment>
        <translation>Se ha producido un error. Ponte en contacto con el soporte.</translation>
    </message>
    <message>
        <source>Update Error, please contact the application support</source>
        <comment>Mise à jour firmware : autre erreur</comment>
        <translation>Se ha producido un error. Vuelve a iniciar la actualización.</translation>
    </message>
    <message>
        <source>Kanvo disconnected. Please check the usb cable and restart the update</source>
        <comment>Mise à jour firmware : Kanvo déconnecté</comment>
        <translation>Kanvo desconectado. Comprueba el cable USB y vuelve a iniciar la actualización.</translation>
    </message>
    <message>
        <source>No file found</source>
        <comment>Fenêtre des dessins du Kanvo : aucun fichier</comment>
        <translation>No se ha encontrado ningún archivo</translation>
    </message>
    <message>
        <source>Loading operation timed out</source>
        <comment>Fenêtre des dessins du Kanvo : délai de chargement dépassé</comment>
        <translation>Se ha agotado el tiempo de carga</translation>
    </message>
    <message>
        <source>Loading your file...</source>
        <comment>Fenêtre des dessins du Kanvo : chargement d&apos;un dessin</comment>
        <translation>Cargando tu archivo...</translation>
    </message>
    <message>
        <source>Select a file!</source>
        <comment>Popup : sélectionner des fichiers</comment>
        <translation>¡Selecciona un archivo!</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected files?</source>
        <comment>Confirmation : suppression des fichiers du Kanvo</comment>
        <translation>¿Seguro que quieres eliminar los archivos seleccionados?</translation>
    </message>
    <message>
        <source>Deleting operation timed out</source>
        <comment>Fenêtre des dessins du Kanvo : délai de suppression dépassé</comment>
        <translation>Se ha agotado el tiempo de eliminación</translation>
    </message>
    <message>
        <source>Maximum number of layers reached</source>
        <comment>Popup : nombre maximum de calques atteint</comment>
        <translation>Se ha alcanzado el número máximo de capas</translation>
    </message>
    <message>
        <source> is connected</source>
        <comment>Notification barre système : suit le nom du Kanvo (connecté)</comment>
        <translation>está conectado</translation>
    </message>
    <message>
        <source> is disconnected</source>
        <comment>Notification barre système : suit le nom du Kanvo (déconnecté)</comment>
        <translation>está desconectado</translation>
    </message>
    <message>
        <source>Erase with your mouse.</source>
        <comment>Astuce : gomme</comment>
        <translation>Borra con el ratón o pon el Ring magnético en un lápiz borrador para borrar en tu Kanvo.</translation>
    </message>
    <message>
        <source>Spray the paint with the airbrush by pressing the S button.</source>
        <comment>Astuce : aérographe</comment>
        <translation>Pulveriza la pintura con el aerógrafo pulsando la tecla S.</translation>
    </message>
    <message>
        <source>Edit that setting if you want to give a smoother look  to your strokes.</source>
        <comment>Astuce : lissage</comment>
        <translation>Cambia este ajuste si quieres que tus trazos sean más suaves.</translation>
    </message>
    <message>
        <source>Your strokes will be more thin on your screen if you draw it faster on your Kanvo.</source>
        <comment>Astuce : sensibilité à la vitesse</comment>
        <translation>Tus trazos serán más finos en la pantalla si dibujas más rápido en tu Kanvo.</translation>
    </message>
    <message>
        <source>Drag’n drop your layers with your cursor into the list to change the order of appearance.</source>
        <comment>Astuce : liste des calques</comment>
        <translation>Arrastra tus capas en la lista con el cursor para cambiar su orden de aparición.</translation>
    </message>
    <message>
        <source>Double-click to open the color picker.</source>
        <comment>Astuce : palette de couleurs</comment>
        <translation>Haz doble clic en la paleta para abrir el selector de color y crear un tono personalizado.</translation>
    </message>
    <message>
        <source>Press S to spray</source>
        <comment>Texte du curseur de l&apos;aérographe</comment>
        <translation>Pulsa S</translation>
    </message>
    <message>
        <source>You have reached the maximum number of characters: max 8 characters</source>
        <comment>Renommage du Kanvo : 8 caractères maximum</comment>
        <translation>Has alcanzado el número máximo de caracteres: 8 como máximo</translation>
    </message>
    <message>
        <source>Soft</source>
        <comment>Type de gomme : douce</comment>
        <translation>Blanda</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>Type de gomme : dure</comment>
        <translation>Dura</translation>
    </message>
    <message>
        <source>Display toolbars</source>
        <comment>Menu affichage : afficher les barres d&apos;outils</comment>
        <translation>Mostrar barras de herramientas</translation>
    </message>
    <message>
        <source>Hide toolbars</source>
        <comment>Menu affichage : masquer les barres d&apos;outils</comment>
        <translation>Ocultar barras de herramientas</translation>
    </message>
    <message>
        <source>Favorable magnetic environment</source>
        <comment>Titre : environnement magnétique favorable</comment>
        <translation>Entorno magnético favorable</translation>
    </message>
    <message>
        <source>Unfavorable magnetic environment</source>
        <comment>Titre : environnement magnétique défavorable</comment>
        <translation>Entorno magnético desfavorable</translation>
    </message>
    <message>
        <source>Critical magnetic environment</source>
        <comment>Titre : environnement magnétique critique</comment>
        <translation>Entorno magnético crítico</translation>
    </message>
    <message>
        <source>Oooops... An error has occurred. Do you want to recover your last drawing?</source>
        <comment>Popup : récupérer le dernier dessin après un plantage</comment>
        <translation>Vaya… Se ha producido un error. ¿Quieres recuperar tu último dibujo?</translation>
    </message>
    <message>
        <source>Pick on Photos</source>
        <comment>Choisir une image dans Photos</comment>
        <translation>Elegir en Fotos</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <comment>Prendre une photo</comment>
        <translation>Hacer una foto</translation>
    </message>
    <message>
        <source>Press Kanvo right button to spray</source>
        <comment>Astuce aérographe sur mobile</comment>
        <translation>Pulsa cualquier botón de la parte superior de tu Kanvo para empezar y dejar de pulverizar.</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>Nom de dossier : non classé</comment>
        <translation>Sin clasificar</translation>
    </message>
    <message>
        <source>Artists contents</source>
        <comment>Nom de dossier : contenus d&apos;artistes</comment>
        <translation>Contenidos de artistas</translation>
    </message>
    <message>
        <source>Screenless mode</source>
        <comment>Nom de dossier : mode sans écran</comment>
        <translation>Modo sin pantalla</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>Nom par défaut d&apos;un fichier de la galerie</comment>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <comment>Nom par défaut d&apos;un dossier de la galerie</comment>
        <translation>Carpeta sin título</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Drawing, sketches and creative notes</source>
        <translation>Dibujos, bocetos y notas creativas</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>© 2026 The Lumetra developers</source>
        <translation>© 2026 Los desarrolladores de Lumetra</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
</context>
<context>
    <name>BrushPanel</name>
    <message>
        <source>Low</source>
        <comment>Stroke smoothing level</comment>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Stroke smoothing level</comment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stroke smoothing level</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Speed sensitivity level</comment>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Speed sensitivity level</comment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Speed sensitivity level</comment>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>CloseWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>CustomProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FileDeletingWindow</name>
    <message>
        <source>Deleting files</source>
        <translation>Eliminando archivos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Archivo actual</translation>
    </message>
    <message>
        <source>successfully deleted</source>
        <translation>Eliminados correctamente</translation>
    </message>
</context>
<context>
    <name>FileLoadingWindow</name>
    <message>
        <source>Loading files</source>
        <translation>Cargando archivos</translation>
    </message>
    <message>
        <source>currentFile</source>
        <translation>Archivo actual</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message numerus="yes">
        <source>successfully imported</source>
        <extracomment>Follows the number of drawings imported</extracomment>
        <translation>
            <numerusform>importado correctamente</numerusform>
            <numerusform>importados correctamente</numerusform>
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
            <numerusform>archivo dañado </numerusform>
            <numerusform>archivos dañados </numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Abrir ahora</translation>
    </message>
</context>
<context>
    <name>FirstLaunchFunnel</name>
    <message>
        <source>Welcome page</source>
        <comment>Welcome page title</comment>
        <translation>Te damos la bienvenida a Lumetra</translation>
    </message>
    <message>
        <source>Precautions</source>
        <comment>Precautions page title</comment>
        <translation>Recordatorios para un funcionamiento óptimo</translation>
    </message>
    <message>
        <source>Buttons</source>
        <comment>Buttons page title</comment>
        <translation>Enciende tu Kanvo</translation>
    </message>
    <message>
        <source>ON / OFF</source>
        <comment>Buttons page animation caption</comment>
        <translation>ENCENDIDO / APAGADO</translation>
    </message>
    <message>
        <source>Connect the Kanvo</source>
        <comment>Connect page title</comment>
        <translation>Conecta el Kanvo</translation>
    </message>
    <message>
        <source>Paper position</source>
        <comment>Paper page title</comment>
        <translation>Cómo colocar el papel en el Kanvo</translation>
    </message>
    <message>
        <source>Leds</source>
        <comment>Leds page title</comment>
        <translation>Cómo saber si el Kanvo detecta tu lápiz</translation>
    </message>
    <message>
        <source>The Ring ?</source>
        <comment>Ring page title</comment>
        <translation>Cómo usar el Ring</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <translation>Sigue las instrucciones de la pantalla para conectar tu Kanvo y deja volar tu creatividad.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Precautions page description</comment>
        <translation>Mantén cualquier objeto magnético a al menos 20 cm del Kanvo (objetos metálicos, altavoces, imanes, teléfonos, etc.).

Aleja el lápiz orvo o el Ring mientras el Kanvo se inicia.

No coloques el Kanvo sobre una mesa con piezas metálicas.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Buttons page description</comment>
        <translation>Mantén pulsado el botón de ENCENDIDO/APAGADO para encender tu Kanvo.

Cambia de modo pulsando el botón de ENCENDIDO/APAGADO:

Conexión USB — LED blanco
Conexión BLE — LED azul
Modo sin pantalla — LED verde</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Connect page description</comment>
        <translation>Conecta el Kanvo a tu ordenador con el cable USB.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Paper page description</comment>
        <translation>Coloca la hoja entre las 4 marcas.
No muevas la hoja mientras usas el Kanvo.

Usa las pinzas para sujetar la hoja.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Leds page description</comment>
        <translation>El LED frontal se ilumina en blanco cuando se detecta el lápiz.

Se ilumina en morado cuando la punta del lápiz toca el papel.</translation>
    </message>
    <message>
        <source>Description is missing.</source>
        <comment>Ring page description</comment>
        <translation>Desliza el Ring sobre una herramienta de dibujo compatible.
Usa el lápiz orvo para ajustar el Ring a la distancia correcta.
Ajusta el imán para que quede perpendicular a tu herramienta.

Mantén pulsado el botón superior derecho de tu Kanvo (un LED morado parpadeará lentamente).
Coloca la punta de tu herramienta en el centro del Kanvo y suelta el botón.

Repite esta operación cada vez que cambies de herramienta (lápiz orvo o Ring).</translation>
    </message>
    <message>
        <source>Download the Quick Start Guide
</source>
        <comment>Finish page button</comment>
        <translation>Descarga la guía de inicio rápido
</translation>
    </message>
    <message>
        <source>
and become a Kanvo expert!</source>
        <comment>Finish page label</comment>
        <translation>
y conviértete en un experto del Kanvo.</translation>
    </message>
</context>
<context>
    <name>GIFCreatorWindow</name>
    <message>
        <source>GIF export</source>
        <translation>Exportar GIF</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
</context>
<context>
    <name>HIDWindow</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Turn your kanvo into a graphic tablet!</source>
        <translation>¡Convierte tu Kanvo en una tableta gráfica!</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>The only multipurpose tool that&apos;s compatible with all creative types!</source>
        <translation>¡La única herramienta polivalente para todo tipo de creativos!</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>IconWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>KanvoWindow</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Kanvo version </source>
        <translation>Versión del Kanvo</translation>
    </message>
    <message>
        <source>Kanvo</source>
        <translation>Kanvo</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Borrar memoria</translation>
    </message>
    <message>
        <source>Memory left </source>
        <translation>Memoria libre</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>Memory left, in megabytes</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Number of drawings </source>
        <translation>Número de dibujos</translation>
    </message>
    <message>
        <source>Import drawings</source>
        <translation>Importar dibujos</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Nombre</translation>
    </message>
    <message>
        <source>Double click to rename</source>
        <translation>Haz doble clic para cambiar el nombre</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Nivel de batería</translation>
    </message>
    <message>
        <source>Your Kanvo cannot store these characters: %1</source>
        <translation>Tu Kanvo no puede guardar estos caracteres: %1</translation>
    </message>
    <message>
        <source>No update server is configured, so the Kanvo cannot be updated.</source>
        <translation>No hay ningún servidor de actualizaciones configurado, así que el Kanvo no se puede actualizar.</translation>
    </message>
    <message>
        <source>Your Kanvo is being used by another program. Please close that program and try again.</source>
        <translation>Otro programa está usando tu Kanvo. Cierra ese programa y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Your Kanvo cannot be opened: the lock file %1 belongs to no running program or is damaged. Remove that file and try again.</source>
        <translation>No se puede abrir tu Kanvo: el archivo de bloqueo %1 no pertenece a ningún programa en ejecución o está dañado. Elimina ese archivo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Your Kanvo cannot be opened: its port did not open in time, probably because of a damaged lock file in the folder %1. Remove the Kanvo&apos;s lock files from that folder (their names start with LCK..) and try again.</source>
        <translation>No se puede abrir tu Kanvo: su puerto no se abrió a tiempo, probablemente por un archivo de bloqueo dañado en la carpeta %1. Elimina de esa carpeta los archivos de bloqueo del Kanvo (sus nombres empiezan por LCK..) y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>KanvosListWindow</name>
    <message>
        <source>Select the Kanvo you want to connect</source>
        <translation>Selecciona el Kanvo que quieres conectar</translation>
    </message>
    <message>
        <source>Connect your Kanvo</source>
        <translation>Conectar tu Kanvo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A Kanvo update is available !</source>
        <translation>¡Hay una actualización del Kanvo disponible!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Your drawing could not be saved to %1</source>
        <translation>No se ha podido guardar tu dibujo en %1</translation>
    </message>
    <message>
        <source>Your drawing is not being saved automatically: Lumetra cannot write its copy in %1 (%2). Save your drawing to keep it. Automatic saving resumes by itself as soon as the folder can be written again.</source>
        <translation>Tu dibujo no se está guardando automáticamente: Lumetra no puede escribir su copia en %1 (%2). Guarda tu dibujo para conservarlo. El guardado automático se reanudará solo en cuanto se pueda volver a escribir en la carpeta.</translation>
    </message>
    <message>
        <source>Your drawing is not being saved automatically: every autosave copy is held by another running Lumetra. Save your drawing to keep it.</source>
        <translation>Tu dibujo no se está guardando automáticamente: todas las copias de guardado automático están en uso por otro Lumetra en ejecución. Guarda tu dibujo para conservarlo.</translation>
    </message>
    <message>
        <source>The drawing left behind when Lumetra last closed unexpectedly is kept as it is and will be offered back at a later start.</source>
        <translation>El dibujo que quedó la última vez que Lumetra se cerró inesperadamente se conserva tal cual y se te ofrecerá en un próximo inicio.</translation>
    </message>
    <message>
        <source>cause unknown</source>
        <translation>causa desconocida</translation>
    </message>
    <message>
        <source>%1 could not be read: the file is missing or you are not allowed to open it.</source>
        <translation>No se puede leer %1: el archivo no existe o no tienes permiso para abrirlo.</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of Lumetra. Please update Lumetra to open it.</source>
        <translation>%1 se creó con una versión más reciente de Lumetra. Actualiza Lumetra para abrirlo.</translation>
    </message>
    <message>
        <source>%1 is too large to open: its pictures need more memory than a drawing may use.</source>
        <translation>%1 es demasiado grande para abrirlo: sus imágenes necesitan más memoria de la que puede usar un dibujo.</translation>
    </message>
    <message>
        <source>%1 is damaged or is not a Lumetra drawing.</source>
        <translation>%1 está dañado o no es un dibujo de Lumetra.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is damaged and was opened only in part: %n stroke(s) could not be read and were left out. Your next save asks for a new name, so that the original file is kept.</source>
        <translation>
            <numerusform>%1 está dañado y solo se ha podido abrir en parte: no se ha podido leer %n trazo y se ha omitido. La próxima vez que guardes se te pedirá un nombre nuevo, para conservar el archivo original.</numerusform>
            <numerusform>%1 está dañado y solo se ha podido abrir en parte: no se han podido leer %n trazos y se han omitido. La próxima vez que guardes se te pedirá un nombre nuevo, para conservar el archivo original.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was exported: the folder %1 does not exist.</source>
        <translation>No se ha exportado nada: la carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>Nothing was exported: you are not allowed to write in the folder %1.</source>
        <translation>No se ha exportado nada: no tienes permiso para escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>Nothing was exported: %1 could not be written.</source>
        <translation>No se ha exportado nada: no se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Nothing was exported: the picture of the drawing could not be made.</source>
        <translation>No se ha exportado nada: no se pudo crear la imagen del dibujo.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Lumetra Export Format</source>
        <comment>Name of the drawing files in the open and save dialogs</comment>
        <translation>Formato de exportación de Lumetra</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Recently opened files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Support...</source>
        <translation>Soporte...</translation>
    </message>
    <message>
        <source>About Lumetra...</source>
        <translation>Acerca de Lumetra...</translation>
    </message>
    <message>
        <source>Switch sketch orientation</source>
        <translation>Cambiar la orientación del boceto</translation>
    </message>
    <message>
        <source>Tutorial...</source>
        <translation>Tutorial...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Estado...</translation>
    </message>
    <message>
        <source>Import drawings...</source>
        <translation>Importar dibujos...</translation>
    </message>
    <message>
        <source>Video export...</source>
        <translation>Exportar vídeo...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Cierre forzado</translation>
    </message>
    <message>
        <source>Send a log report...</source>
        <translation>Enviar un informe de registro...</translation>
    </message>
    <message>
        <source>GIF export...</source>
        <translation>Exportar GIF...</translation>
    </message>
    <message>
        <source>Your GIF has been successfully exported.</source>
        <translation>Tu GIF se ha exportado correctamente.</translation>
    </message>
    <message>
        <source>GIF export failed. Please contact support.</source>
        <translation>No se ha podido exportar el GIF. Ponte en contacto con el soporte.</translation>
    </message>
    <message>
        <source>Display bottom bar</source>
        <translation>Mostrar barra inferior</translation>
    </message>
    <message>
        <source>3D cartesian system</source>
        <translation>Sistema cartesiano 3D</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Undo/Redo stack</source>
        <translation>Pila de deshacer/rehacer</translation>
    </message>
    <message>
        <source>Import image...</source>
        <translation>Importar imagen...</translation>
    </message>
    <message>
        <source>Display toolbars</source>
        <translation>Mostrar barras de herramientas</translation>
    </message>
    <message>
        <source>Quick start guide...</source>
        <translation>Guía de inicio rápido...</translation>
    </message>
    <message>
        <source>Reset default settings for this brush</source>
        <translation>Restablecer los ajustes predeterminados de este pincel</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Estudio</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Kanvo</source>
        <translation>Kanvo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desarrollador</translation>
    </message>
    <message>
        <source>Your drawing was not saved: a drawing file name ends with %1 (%2)</source>
        <translation>Tu dibujo no se ha guardado: el nombre de un archivo de dibujo debe terminar en %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MediaCreatorWindow</name>
    <message>
        <source>Video export</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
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
        <translation>Duración</translation>
    </message>
    <message>
        <source>second(s)</source>
        <translation>segundo(s)</translation>
    </message>
    <message>
        <source>Important : your final drawing will appear for 2 additional seconds at the end of the video.</source>
        <translation>Importante: tu dibujo final se mostrará 2 segundos más al final del vídeo.</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation>Pinceles</translation>
    </message>
    <message>
        <source>Lumetra Studio</source>
        <translation>Modo Estudio</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Load undo/redo actions</source>
        <translation>Guardar las acciones de deshacer/rehacer con el dibujo</translation>
    </message>
    <message>
        <source>This increases significantly the loading of the drawing.</source>
        <translation>Esta opción alarga bastante el tiempo de carga del dibujo.</translation>
    </message>
    <message>
        <source>Enable drawing with mouse</source>
        <translation>Permitir dibujar con el ratón</translation>
    </message>
    <message>
        <source>Enable perturbation widget</source>
        <translation>Activar la detección de interferencias</translation>
    </message>
    <message>
        <source>Display 3D cursor</source>
        <translation>Mostrar el cursor 3D</translation>
    </message>
    <message>
        <source>Add a temp save of your drawing</source>
        <translation>Guardar una copia temporal de tu dibujo</translation>
    </message>
    <message>
        <source>Reset Tips</source>
        <translation>Restablecer consejos</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Drawings, sketches, and creative notes</source>
        <translation>Dibujos, bocetos y notas creativas</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializando...</translation>
    </message>
</context>
<context>
    <name>StandaloneWindow</name>
    <message>
        <source>Load files</source>
        <translation>Cargar archivos</translation>
    </message>
    <message>
        <source>Selected files</source>
        <translation>Seleccionados</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Total de archivos</translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Marcar todos</translation>
    </message>
</context>
<context>
    <name>ToolBar3D</name>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Stabilizer</source>
        <translation>Estabilizador</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composición</translation>
    </message>
    <message>
        <source>Camera-Object distance</source>
        <translation>Distancia cámara-objeto</translation>
    </message>
    <message>
        <source>Blur effect</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>.mp4</source>
        <translation>.mp4</translation>
    </message>
    <message>
        <source>Plane composition</source>
        <translation>Composición de planos</translation>
    </message>
</context>
<context>
    <name>PerturbationWidget</name>
    <message>
        <source>Magnetic Environment</source>
        <translation>Entorno magnético</translation>
    </message>
    <message>
        <source>Connect your Kanvo (USB) for more information on it&apos;s state.</source>
        <translation>Conecta tu Kanvo (USB) para obtener más información sobre su estado.</translation>
    </message>
    <message>
        <source>Your Kanvo has been incorrectly turned on</source>
        <translation>Tu Kanvo no se ha encendido correctamente</translation>
    </message>
    <message>
        <source>Move all magnetic disrupters 20 cm away from the Kanvo</source>
        <translation>Aleja todas las fuentes de interferencia magnética a 20 cm del Kanvo</translation>
    </message>
    <message>
        <source>Keep your orvo pen or ring away and click here</source>
        <translation>Aleja tu lápiz orvo o tu Ring y haz clic aquí</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Favorable magnetic environment</source>
        <translation>Entorno magnético favorable</translation>
    </message>
    <message>
        <source>This indicator is intended to help you optimize the performance of your Kanvo.</source>
        <translation>Este indicador te ayuda a optimizar el rendimiento de tu Kanvo.</translation>
    </message>
    <message>
        <source>Unfavorable magnetic environment</source>
        <translation>Entorno magnético desfavorable</translation>
    </message>
    <message>
        <source>If the disturbances persist, keep your orvo pen or ring away and click here</source>
        <translation>Si las interferencias continúan, aleja tu lápiz orvo o tu Ring y haz clic aquí</translation>
    </message>
    <message>
        <source>Critical magnetic environment</source>
        <translation>Entorno magnético crítico</translation>
    </message>
    <message>
        <source>Magnetic environment</source>
        <translation>Entorno magnético</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Orvo pens and rings</source>
        <translation>Lápices orvo y Rings</translation>
    </message>
    <message>
        <source>Electronic devices (smartphones,  ipad, ...)</source>
        <translation>Dispositivos electrónicos (smartphones, iPad...)</translation>
    </message>
    <message>
        <source>Headphones, speakers, ...</source>
        <translation>Auriculares, altavoces...</translation>
    </message>
    <message>
        <source> Metallic objects (metal table stand, screw, ...)</source>
        <translation>Objetos metálicos (patas de mesa metálicas, tornillos...)</translation>
    </message>
</context>
<context>
    <name>UpdateAppWindow</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>¡Nueva actualización disponible!</translation>
    </message>
    <message>
        <source>Description missing.</source>
        <translation>Disfruta de una experiencia mejorada con el Kanvo gracias a esta versión actualizada de Lumetra y a sus nuevas funciones.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmWindow</name>
    <message>
        <source>An express update is available for your Kanvo</source>
        <translation>Hay una actualización exprés disponible para tu Kanvo</translation>
    </message>
    <message>
        <source>10s tops, let&apos;s go!</source>
        <translation>¡Vamos, 10 s máx.!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Please connect and turn on your Kanvo</source>
        <translation>Conecta y enciende tu Kanvo</translation>
    </message>
    <message>
        <source>Don&apos;t turn off your Kanvo</source>
        <translation>No apagues tu Kanvo</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Actualización en curso</translation>
    </message>
    <message>
        <source>Turn on your Kanvo</source>
        <translation>Enciende tu Kanvo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Update succeeded!</source>
        <translation>¡Actualización completada!</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>- Make sure your Kanvo is connected on USB mode 
( LED shines white ).</source>
        <translation>- Comprueba que tu Kanvo está en modo USB
(el LED se ilumina en blanco).</translation>
    </message>
    <message>
        <source>An error has occured</source>
        <translation>Se ha producido un error</translation>
    </message>
    <message>
        <source>Ask for help</source>
        <translation>Pedir ayuda</translation>
    </message>
</context>
<context>
    <name>WaitingWindow</name>
    <message>
        <source>Please wait</source>
        <translation>Espera, por favor</translation>
    </message>
</context>
</TS>
