#[kestrion_permissions(CAMERA, MICROPHONE)]
pub fn record() {}
