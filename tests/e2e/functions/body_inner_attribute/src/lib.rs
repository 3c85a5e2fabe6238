/// Start
/// Starts the fan.
pub fn start(speed: u8) {
    #![kestrion_hidden]
    let _ = speed;
}
