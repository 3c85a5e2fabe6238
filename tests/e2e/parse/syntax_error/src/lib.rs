pub struct Reading {
    speed: u8
    name: String,
}
