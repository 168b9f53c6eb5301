<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>Colors</name>
    <message>
        <source>preto</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>bordô</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>verde-escuro</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>oliva</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>azul-marinho</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>roxo</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>azul-petróleo</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>cinza</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>prata</source>
        <translation>plata</translation>
    </message>
    <message>
        <source>vermelho</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>amarelo</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>fúcsia</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>ciano</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>branco</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>cinza-claro</source>
        <translation>gris claro</translation>
    </message>
</context>
<context>
    <name>CreatureTable</name>
    <message>
        <source>Planta e Veneno</source>
        <translation>Planta y Veneno</translation>
    </message>
    <message>
        <source>Fogo</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Fogo e Voador</source>
        <translation>Fuego y Volador</translation>
    </message>
    <message>
        <source>Agua</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Inseto</source>
        <translation>Bicho</translation>
    </message>
    <message>
        <source>Inseto e Voador</source>
        <translation>Bicho y Volador</translation>
    </message>
    <message>
        <source>Normal e Voador</source>
        <translation>Normal y Volador</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Veneno</source>
        <translation>Veneno</translation>
    </message>
    <message>
        <source>Eletrico</source>
        <translation>Eléctrico</translation>
    </message>
    <message>
        <source>Terra</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Veneno e Voador</source>
        <translation>Veneno y Volador</translation>
    </message>
    <message>
        <source>Inseto e Planta</source>
        <translation>Bicho y Planta</translation>
    </message>
    <message>
        <source>Inseto e Veneno</source>
        <translation>Bicho y Veneno</translation>
    </message>
    <message>
        <source>Lutador</source>
        <translation>Lucha</translation>
    </message>
    <message>
        <source>Psiquico</source>
        <translation>Psíquico</translation>
    </message>
    <message>
        <source>Agua e Veneno</source>
        <translation>Agua y Veneno</translation>
    </message>
    <message>
        <source>Pedra</source>
        <translation>Roca</translation>
    </message>
    <message>
        <source>Agua e Psiquico</source>
        <translation>Agua y Psíquico</translation>
    </message>
    <message>
        <source>Agua e Gelo</source>
        <translation>Agua y Hielo</translation>
    </message>
    <message>
        <source>Fantasma</source>
        <translation>Fantasma</translation>
    </message>
    <message>
        <source>Planta e Psiquico</source>
        <translation>Planta y Psíquico</translation>
    </message>
    <message>
        <source>Terra e Pedra</source>
        <translation>Tierra y Roca</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Gelo e Psiquico</source>
        <translation>Hielo y Psíquico</translation>
    </message>
    <message>
        <source>Agua e Voador</source>
        <translation>Agua y Volador</translation>
    </message>
    <message>
        <source>Pedra e Agua</source>
        <translation>Roca y Agua</translation>
    </message>
    <message>
        <source>Gelo e Voador</source>
        <translation>Hielo y Volador</translation>
    </message>
    <message>
        <source>Eletrico e Voador</source>
        <translation>Eléctrico y Volador</translation>
    </message>
    <message>
        <source>Dragão</source>
        <translation>Dragón</translation>
    </message>
    <message>
        <source>Não evolui</source>
        <translation>No evoluciona</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 ou %2 ou %3</source>
        <translation>%1 o %2 o %3</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>No audio device is available to play the music</source>
        <translation>No hay ningún dispositivo de audio para reproducir la música</translation>
    </message>
    <message>
        <source>No General MIDI sound font is installed (the package timgm6mb-soundfont has one)</source>
        <translation>No hay ningún banco de sonidos General MIDI instalado (el paquete timgm6mb-soundfont trae uno)</translation>
    </message>
    <message>
        <source>The music cannot be played: %1</source>
        <translation>No se puede reproducir la música: %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Error de JPEG n.º %1</translation>
    </message>
    <message>
        <source>%1 is larger than any MIDI file the player plays</source>
        <translation>%1 es más grande que cualquier archivo MIDI que el reproductor admite</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a delta time runs past the end of its track</source>
        <translation>%1 es un archivo MIDI dañado: un tiempo delta pasa del final de su pista</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a delta time is longer than four bytes</source>
        <translation>%1 es un archivo MIDI dañado: un tiempo delta ocupa más de cuatro bytes</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: an event runs past the end of its track</source>
        <translation>%1 es un archivo MIDI dañado: un evento pasa del final de su pista</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a meta event runs past the end of its track</source>
        <translation>%1 es un archivo MIDI dañado: un metaevento pasa del final de su pista</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a meta event is longer than four bytes</source>
        <translation>%1 es un archivo MIDI dañado: la longitud de un metaevento ocupa más de cuatro bytes</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a system exclusive message runs past the end of its track</source>
        <translation>%1 es un archivo MIDI dañado: un mensaje exclusivo de sistema pasa del final de su pista</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a system exclusive message is longer than four bytes</source>
        <translation>%1 es un archivo MIDI dañado: la longitud de un mensaje exclusivo de sistema ocupa más de cuatro bytes</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a data byte comes without a status</source>
        <translation>%1 es un archivo MIDI dañado: un byte de datos llega sin un byte de estado</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a data byte is out of range</source>
        <translation>%1 es un archivo MIDI dañado: un byte de datos está fuera de rango</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: it holds a system message that has no place in a file</source>
        <translation>%1 es un archivo MIDI dañado: contiene un mensaje de sistema que no cabe en un archivo</translation>
    </message>
    <message>
        <source>%1 is not a MIDI file</source>
        <translation>%1 no es un archivo MIDI</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: its header runs past the end of the file</source>
        <translation>%1 es un archivo MIDI dañado: la cabecera pasa del final del archivo</translation>
    </message>
    <message>
        <source>%1 is a MIDI file of format %2, which the player does not play</source>
        <translation>%1 es un archivo MIDI de formato %2, que el reproductor no admite</translation>
    </message>
    <message>
        <source>%1 is a MIDI file timed in SMPTE frames, which the player does not play</source>
        <translation>%1 es un archivo MIDI medido en cuadros SMPTE, que el reproductor no admite</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: its header gives no ticks per quarter note</source>
        <translation>%1 es un archivo MIDI dañado: la cabecera no da los pulsos por negra</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a chunk runs past the end of the file</source>
        <translation>%1 es un archivo MIDI dañado: un bloque pasa del final del archivo</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: it has no track</source>
        <translation>%1 es un archivo MIDI dañado: no tiene ninguna pista</translation>
    </message>
    <message>
        <source>%1 is longer than any MIDI file the player plays</source>
        <translation>%1 dura más que cualquier archivo MIDI que el reproductor admite</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Splash</source>
        <translation>Presentación</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Readme</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Tipo :</translation>
    </message>
    <message>
        <source>Evolui para :</source>
        <translation>Evoluciona a :</translation>
    </message>
    <message>
        <source>Poder</source>
        <translation>Poder</translation>
    </message>
    <message>
        <source>Ataque</source>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Defesa</source>
        <translation>Defensa</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Especial</source>
        <translation>Especial</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Som - Ligar</source>
        <translation>Sonido - Activar</translation>
    </message>
    <message>
        <source>Som - Desligar</source>
        <translation>Sonido - Desactivar</translation>
    </message>
    <message>
        <source>Primeiro</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>Ultimo</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Talvero Versão %1</source>
        <translation>Talvero Versión %1</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sobre Talvero...</source>
        <translation>Acerca de Talvero...</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Criaturas e nomes são marcas de seus donos.</source>
        <translation>Criaturas y nombres son marcas de sus dueños.</translation>
    </message>
    <message>
        <source>Todos os direitos reservados.</source>
        <translation>Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Atualizar o Talvero na Ondravel</source>
        <translation>Actualizar Talvero en Ondravel</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Digite o nome do Pokemon:</source>
        <translation>Nombre del Pokemon:</translation>
    </message>
    <message>
        <source>Nome do Pokemon</source>
        <translation>Nombre del Pokemon</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Para usar algum desses icones,</source>
        <translation>Para usar alguno de estos iconos,</translation>
    </message>
    <message>
        <source>basta clicar em cima deles e</source>
        <translation>basta con hacer clic sobre él y</translation>
    </message>
    <message>
        <source>eles serão criados na pasta save</source>
        <translation>se creará en la carpeta save</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Sair do Rezo-Ziviro</source>
        <translation>Salir de Rezo-Ziviro</translation>
    </message>
</context>
<context>
    <name>TForm7</name>
    <message>
        <source>Som</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Escolha a Musica</source>
        <translation>Elija la música</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Musica 1</source>
        <translation>Música 1</translation>
    </message>
    <message>
        <source>Musica 2</source>
        <translation>Música 2</translation>
    </message>
    <message>
        <source>Musica 3</source>
        <translation>Música 3</translation>
    </message>
    <message>
        <source>Musica 4</source>
        <translation>Música 4</translation>
    </message>
</context>
</TS>
