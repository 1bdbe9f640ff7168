#!/usr/bin/env python3
"""Writes the settings screen prefab, Assets/Game/Prefabs/UI/SettingsScreen.json.

The screen is a card over a dimmed game: a backdrop with one button per panel, the level number
field and the progress reset; each panel (camera, controls, sound, display) replaces the backdrop
until its BACK button. Canvas units of the 1080x1920 reference. Run from the repository root;
the output is the same on every run.
"""

import json
from pathlib import Path

OUT = Path("Assets/Game/Prefabs/UI/SettingsScreen.json")
INK = "#2B2D42"
CARD = "#FFF8EE"
TRACK = "#E3D5C2"
ROOT = "settingsRoot"


def rt(anchor_min, anchor_max, pivot, pos, size):
    return {"type": "RectTransform", "fields": {"anchorMin": anchor_min, "anchorMax": anchor_max,
                                                 "pivot": pivot, "anchoredPosition": pos, "sizeDelta": size}}


def fill():
    return rt([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def top(y, size, x=0):
    return rt([0.5, 1], [0.5, 1], [0.5, 0.5], [x, -y], size)


def image(color, sprite=None, raycast=False, **extra):
    fields = {"color": color, "raycastTarget": raycast}
    if sprite is not None:
        fields["sprite"] = sprite
    fields.update(extra)
    return {"type": "Image", "fields": fields}


def rounded(radius):
    return {"shape": "RoundedRect", "cornerRadius": radius}


def text(value, size, color=INK, alignment="MiddleCenter", **extra):
    fields = {"text": value, "fontSize": size, "color": color, "alignment": alignment}
    fields.update(extra)
    return {"type": "Text", "fields": fields}


def node(name, components, children=None, oid=None, active=None):
    out = {}
    if oid:
        out["id"] = oid
    out["name"] = name
    if active is not None:
        out["active"] = active
    out["components"] = components
    if children:
        out["children"] = children
    return out


def call(target, method, component=None, argument=None):
    entry = {"target": {"ref": target}}
    if component:
        entry["component"] = component
    entry["method"] = method
    if argument is not None:
        entry["argument"] = argument
    return entry


def label(value, size, color="#FFFFFF", outline=None):
    extra = {"outlineColor": outline, "outlineWidth": 6} if outline else {}
    return node("Label", [fill(), text(value, size, color, **extra)])


def button(name, caption, y, color, shade, calls, size=(760, 150), x=0, oid=None, extra=None, font=60):
    components = [top(y, list(size), x),
                  image(color, rounded(size[1] / 2), True, gradient=0.7, shadowColor=shade, shadowOffset=[0, -12]),
                  {"type": "Button", "fields": {"onClick": calls, "pressScale": 0.94}}]
    components += extra or []
    return node(name, components, [label(caption, font, outline=shade)], oid=oid)


def slider_row(oid, name, y, minimum, maximum, whole=False):
    """A SliderBinder row: its name and value above a slider with a track, a fill and a handle."""
    fill_id, handle_id = oid + "Fill", oid + "Handle"
    slider = node("Slider", [
        rt([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 84]),
        image("#00000000", raycast=True),
        {"type": "Slider", "fields": {"minValue": minimum, "maxValue": maximum, "wholeNumbers": whole,
                                      "fillRect": {"ref": fill_id}, "handleRect": {"ref": handle_id},
                                      "targetGraphic": {"ref": handle_id, "component": "Image"},
                                      "pressScale": 1.0}}], [
        node("Track", [rt([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 0], [0, 30]), image(TRACK, rounded(15))]),
        node("FillArea", [rt([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 0], [-84, 30])], [
            node("Fill", [rt([0, 0], [1, 1], [0, 0.5], [0, 0], [42, 0]),
                          image("#3A86FF", rounded(15), gradient=0.5)], oid=fill_id)]),
        node("HandleArea", [rt([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-84, 0])], [
            node("Handle", [rt([0.5, 0], [0.5, 1], [0.5, 0.5], [0, 0], [84, 0]),
                            image("#FFFFFF", "Circle", outlineColor="#3A86FF", outlineWidth=9,
                                  shadowColor="#0B1F3A40", shadowOffset=[0, -6])], oid=handle_id)])])
    return node(name, [
        top(y, [820, 150]),
        {"type": "SliderBinder", "fields": {"nameText": {"ref": oid + "Name", "component": "Text"},
                                            "valueText": {"ref": oid + "Value", "component": "Text"}}}], [
        node("Name", [rt([0, 1], [0, 1], [0, 1], [0, 0], [560, 60]), text(name, 46, alignment="MiddleLeft", wordWrap=False,
                                                                  bestFit=True, minFontSize=30)],
             oid=oid + "Name"),
        node("Value", [rt([1, 1], [1, 1], [1, 1], [0, 0], [240, 60]),
                       text("", 46, "#3A86FF", alignment="MiddleRight")], oid=oid + "Value"),
        slider], oid=oid)


def switch_row(oid, caption, y):
    """A caption with an on/off switch (engine Toggle)."""
    knob = oid + "Knob"
    return node(caption.title().replace(" ", ""), [top(y, [820, 110])], [
        node("Caption", [rt([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), text(caption, 48, alignment="MiddleLeft")]),
        node("Switch", [rt([1, 0.5], [1, 0.5], [1, 0.5], [0, 0], [190, 96]),
                        image("#4CC35B", rounded(48), True, gradient=0.4),
                        {"type": "Toggle", "fields": {"isOn": False, "knob": {"ref": knob}, "knobTravel": 47,
                                                      "background": {"ref": oid, "component": "Image"},
                                                      "onColor": "#4CC35B", "offColor": "#B8C0CC"}}], [
            node("Knob", [rt([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [-47, 0], [80, 80]),
                          image("#FFFFFF", "Circle", shadowColor="#0000002E", shadowOffset=[0, -5])], oid=knob)],
             oid=oid)])


def panel_title(caption):
    return node("Title", [top(250, [820, 90]), text(caption, 64, "#3A86FF")])


def panel_footer(component):
    return [
        button("Reset", "RESET", 1300, "#FFB020", "#B87A0A", [call(ROOT, "OnReset", component)],
               size=(380, 140), x=-210, font=54),
        button("Back", "BACK", 1300, "#3A86FF", "#1F5BB8", [call(ROOT, "Close", component)],
               size=(380, 140), x=210, font=54),
    ]


def panel_button(name, caption, panel_id, y, color, shade):
    oid = "open" + name
    return button(name, caption, y, color, shade, [call(oid, "OnClick", "SettingPanelButton")], oid=oid,
                  extra=[{"type": "SettingPanelButton", "fields": {"settingBG": {"ref": "backdrop"},
                                                                   "panelID": panel_id}}])


def backdrop():
    level_field = node("LevelField", [
        rt([1, 0.5], [1, 0.5], [1, 0.5], [0, 0], [260, 110]),
        image("#FFFFFF", rounded(28), True, outlineColor="#C9B79C", outlineWidth=5),
        {"type": "InputField", "fields": {"contentType": "IntegerNumber", "characterLimit": 4,
                                          "textComponent": {"ref": "levelText", "component": "Text"},
                                          "placeholder": {"ref": "levelHint", "component": "Text"},
                                          "onValueChanged": [call("levelRow", "OnValueChanged", "LevelNumber")]}}], [
        node("Hint", [rt([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-32, 0]), text("1", 52, "#B8A88F")], oid="levelHint"),
        node("Text", [rt([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-32, 0]), text("", 52)], oid="levelText")],
        oid="levelField")
    return node("Backdrop", [fill()], [
        panel_button("Camera", "CAMERA", "Camera", 330, "#3A86FF", "#1F5BB8"),
        panel_button("Controls", "CONTROLS", "Control", 510, "#8E5CF7", "#5B33B8"),
        panel_button("Sound", "SOUND", "Default1", 690, "#4CC35B", "#237A32"),
        panel_button("Display", "DISPLAY", "Default2", 870, "#FF7A2F", "#B84A12"),
        node("LevelRow", [top(1050, [760, 120]), {"type": "LevelNumber", "fields": {}}], [
            node("Caption", [rt([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                             text("GO TO LEVEL", 50, alignment="MiddleLeft")]),
            level_field], oid="levelRow"),
        button("ResetProgress", "RESET PROGRESS", 1260, "#E84855", "#A3212C",
               [call("confirm", "SetActive", argument=True)], size=(760, 140), font=54),
    ], oid="backdrop")


def confirm():
    return node("Confirm", [fill(), image("#FFF8EEF2", rounded(64), True),
                            {"type": "ResetData", "fields": {}}], [
        node("Question", [top(560, [820, 260]),
                          text("ERASE ALL PROGRESS?\nLevels, upgrades and settings\nstart over.", 54)]),
        button("Yes", "ERASE", 900, "#E84855", "#A3212C",
               [call("confirm", "ResetFullGame", "ResetData"), call("confirm", "SetActive", argument=False),
                call(ROOT, "Close", "SettingsShortcut")], size=(380, 140), x=-210, font=54),
        button("No", "KEEP", 900, "#3A86FF", "#1F5BB8", [call("confirm", "SetActive", argument=False)],
               size=(380, 140), x=210, font=54),
    ], oid="confirm", active=False)


def camera_panel():
    rows = [slider_row("posX", "Pos X", 400, -10, 10), slider_row("posY", "Pos Y", 560, 15, 45),
            slider_row("posZ", "Pos Z", 720, -35, -8), slider_row("rotX", "Rot X", 880, -20, 20),
            slider_row("rotY", "Rot Y", 1040, -30, 30)]
    return node("CameraPanel", [fill()], [panel_title("CAMERA"), *rows, *panel_footer("CameraSetting")],
                oid="cameraPanel")


def control_panel():
    haptics = node("Haptics", [top(640, [820, 150])], [
        button("HapticOn", "VIBRATION ON", 75, "#4CC35B", "#237A32",
               [call(ROOT, "OnClickedHapticOnButton", "ControlSetting")], size=(760, 140), oid="hapticOn", font=54),
        button("HapticOff", "VIBRATION OFF", 75, "#B8C0CC", "#7D8696",
               [call(ROOT, "OnClickedHapticOfButton", "ControlSetting")], size=(760, 140), oid="hapticOff", font=54),
    ])
    return node("ControlPanel", [fill()], [
        panel_title("CONTROLS"),
        slider_row("price", "Soldier price rise %", 440, 1, 50),
        haptics,
        *panel_footer("ControlSetting")], oid="controlPanel")


def sound_panel():
    mute = node("Mute", [top(960, [820, 120])], [
        node("Caption", [rt([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), text("MUTE", 48, alignment="MiddleLeft")]),
        node("MuteButton", [
            rt([1, 0.5], [1, 0.5], [1, 0.5], [0, 0], [240, 110]),
            image("#B8C0CC", rounded(55), True, gradient=0.5, shadowColor="#0B1F3A40", shadowOffset=[0, -8]),
            {"type": "Button", "fields": {"onClick": [call("muteButton", "Toggle", "AudioSetting")], "pressScale": 0.92}},
            {"type": "AudioSetting", "fields": {"isOn": False, "OnColor": "#E84855", "OffColor": "#B8C0CC",
                                                "image": {"ref": "muteButton", "component": "Image"},
                                                "_text": {"ref": "muteLabel", "component": "Text"}}}], [
            node("Label", [fill(), text("OFF", 52, "#FFFFFF", outlineColor="#0B1F3A55", outlineWidth=5)],
                 oid="muteLabel")], oid="muteButton")])
    return node("SoundPanel", [fill()], [
        panel_title("SOUND"),
        slider_row("master", "Master", 420, 0, 100, True),
        slider_row("music", "Music", 600, 0, 100, True),
        slider_row("effects", "Effects", 780, 0, 100, True),
        mute,
        *panel_footer("VolumeSetting")], oid="soundPanel")


def display_panel():
    frame_rate = node("FrameRate", [top(860, [820, 130])], [
        node("Caption", [rt([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                         text("FRAME CAP", 48, alignment="MiddleLeft")]),
        node("FrameRateButton", [
            rt([1, 0.5], [1, 0.5], [1, 0.5], [0, 0], [300, 110]),
            image("#3A86FF", rounded(55), True, gradient=0.6, shadowColor="#1F5BB8", shadowOffset=[0, -8]),
            {"type": "Button", "fields": {"onClick": [call(ROOT, "NextFrameRate", "DisplaySetting")],
                                          "pressScale": 0.92}}], [
            node("Label", [fill(), text("30 FPS", 48, "#FFFFFF", outlineColor="#1F5BB8", outlineWidth=5)],
                 oid="frameRateText")], oid="frameRateButton")])
    return node("DisplayPanel", [fill()], [
        panel_title("DISPLAY"),
        switch_row("fullScreen", "FULL SCREEN", 400),
        switch_row("vsync", "VSYNC", 550),
        switch_row("reducedShake", "REDUCED SHAKE", 700),
        frame_rate,
        *panel_footer("DisplaySetting")], oid="displayPanel")


def screen():
    card = node("Card", [rt([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, -30], [960, 1520]),
                         image(CARD, rounded(64), True, shadowColor="#0B1F3A66", shadowOffset=[0, -22])], [
        node("Ribbon", [top(60, [880, 170]),
                        image("#3A86FF", rounded(50), gradient=0.7, outlineColor="#FFFFFF", outlineWidth=8,
                              shadowColor="#1F5BB8", shadowOffset=[0, -12])], [
            node("Title", [fill(), text("SETTINGS", 84, "#FFFFFF", outlineColor="#1F5BB8", outlineWidth=8)])]),
        node("CloseButton", [
            rt([1, 1], [1, 1], [0.5, 0.5], [-30, 30], [130, 130]),
            image("#E84855", "Circle", True, gradient=0.6, outlineColor="#FFFFFF", outlineWidth=8,
                  shadowColor="#A3212C", shadowOffset=[0, -8]),
            {"type": "Button", "fields": {"onClick": [call(ROOT, "Close", "SettingsShortcut")], "pressScale": 0.9}}], [
            node("Icon", [rt([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [70, 70]), image("#FFFFFF", "Cross")])],
             oid="closeButton"),
        backdrop(), camera_panel(), control_panel(), sound_panel(), display_panel(), confirm()])
    return node("Screen", [fill(), {"type": "Settings", "fields": {}}], [
        node("Dim", [fill(), image("#0B1F3AA0", raycast=True)]), card], oid="screen", active=False)


def slider(oid, low, high):
    return {"range": [low, high], "slider": {"ref": oid, "component": "SliderBinder"}}


def root():
    panels = [{"ref": ROOT, "component": kind} for kind in
              ("CameraSetting", "ControlSetting", "VolumeSetting", "DisplaySetting")]
    return node("SettingsScreen", [
        fill(),
        {"type": "CameraSetting", "fields": {
            "panel": {"ref": "cameraPanel"}, "_panelIDs": "Camera",
            "cameraState": {"asset": "Assets/Game/Data/CameraGameplay.json"},
            "defaultOffset": [0, 30, -21], "defaultRotation": [0, 0, 0],
            "PositionX": slider("posX", -10, 10), "PositionY": slider("posY", 15, 45),
            "PositionZ": slider("posZ", -35, -8), "RotationX": slider("rotX", -20, 20),
            "RotationY": slider("rotY", -30, 30)}},
        {"type": "ControlSetting", "fields": {
            "panel": {"ref": "controlPanel"}, "_panelIDs": "Control",
            "soldierPriceIncreasePercent": slider("price", 1, 50),
            "defaultIsHapticOn": 1, "defaultSoldierPriceIncreasePercent": 10,
            "hapticOnButton": {"ref": "hapticOn"}, "hapticOffButton": {"ref": "hapticOff"}}},
        {"type": "VolumeSetting", "fields": {
            "panel": {"ref": "soundPanel"}, "_panelIDs": "Default1",
            "master": slider("master", 0, 100), "music": slider("music", 0, 100),
            "effects": slider("effects", 0, 100)}},
        {"type": "DisplaySetting", "fields": {
            "panel": {"ref": "displayPanel"}, "_panelIDs": "Default2",
            "fullScreenToggle": {"ref": "fullScreen", "component": "Toggle"},
            "vsyncToggle": {"ref": "vsync", "component": "Toggle"},
            "reducedShakeToggle": {"ref": "reducedShake", "component": "Toggle"},
            "frameRateText": {"ref": "frameRateText", "component": "Text"},
            "frameRateOptions": [30, 60, 120, 0]}},
        {"type": "SettingsShortcut", "fields": {"screen": {"ref": "screen", "component": "Settings"},
                                                "panels": panels}},
    ], [screen()], oid=ROOT)


def main():
    OUT.write_text(json.dumps(root(), indent=1) + "\n")


if __name__ == "__main__":
    main()
