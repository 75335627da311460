# SPDX-License-Identifier: MIT
"""The user's language picks the windows' language: under English (and German, which falls back
to English) and under Japanese, a window of each kind opens with its title in that language:
the splash, the naming dialog, the house window, the settings and health dialogs and a message
box. The settings file keeps the same keys whatever the language."""

import desk

HOUSE_ABOUT_BUTTON = (296 + 28, 240 + 16)

TITLES = {
    "English": {
        "splash": "Pikorino 2",
        "naming": "Adopt a hamster",
        "house": "Pikorino 2 - Momo's house",
        "settings": "Settings",
        "health": "Momo's health",
        "about": "About Pikorino 2",
    },
    "Japanese": {
        "splash": "ピコリノ2",
        "naming": "ハムスターを飼おう",
        "house": "ピコリノ2 - Momoの家",
        "settings": "設定",
        "health": "Momoの様子",
        "about": "バージョン情報",
    },
}


def exactly(title):
    return "^" + title.replace("(", r"\(").replace(")", r"\)") + "$"


def open_and_close(house, button, title):
    desk.click(house, *button)
    dialog = desk.activate(desk.wait_window(exactly(title), timeout=10))
    desk.key("Escape")
    desk.wait_for(lambda: not desk.windows(exactly(title)), 10, f"{title} to close")


def keys(ini):
    return {section: sorted(values) for section, values in ini.items()}


stored = {}
for lang, language in [("en_US.UTF-8", "English"), ("de_DE.UTF-8", "English"),
                       ("ja_JP.UTF-8", "Japanese")]:
    titles = TITLES[language]
    with desk.Program() as program:
        # As a desktop session sets it: LANG alone, no LC_ALL or LANGUAGE over it.
        program.start(env={"LANG": lang, "LC_ALL": "", "LANGUAGE": ""})
        desk.wait_window(exactly(titles["splash"]), timeout=10)
        naming = desk.wait_window(exactly(titles["naming"]), timeout=10)
        desk.click(naming, *desk.NAMING_NAME_BOX[0])
        desk.type_text("Momo")
        desk.click(naming, *desk.NAMING_OK_BUTTON)
        house = desk.activate(desk.wait_window(exactly(titles["house"]), timeout=10))

        open_and_close(house, desk.HOUSE_SETTINGS_BUTTON, titles["settings"])
        open_and_close(house, desk.HOUSE_HEALTH_BUTTON, titles["health"])
        open_and_close(house, HOUSE_ABOUT_BUTTON, titles["about"])
        stored[lang] = keys(program.ini())
    print(f"{lang}: {language}")

desk.check(len({repr(k) for k in stored.values()}) == 1,
           f"the same keys in every language: {stored}")
print("ok")
