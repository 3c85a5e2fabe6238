#[derive(KestrionAvroDecode)]
pub struct Reading {
    pub station: String,
    #[kestrion_chart_channel(y)]
    pub speed: u8,
}
