#[derive(KestrionAvroDecode)]
pub enum Mode {
    Low,
    High,
}

#[kestrion_data_schema(Mode)]
pub fn record() {}
